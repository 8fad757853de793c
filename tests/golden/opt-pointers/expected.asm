* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
BUF    BSS     8
       EVEN
WORDS  BSS     8
COPY
       MOV     @4(14), 6
       MOV     @2(14), 7
C$2
       MOVB    *7+, *6+
       JNE     C$2
       CLR     8
       B       *13
LENGTH
       MOV     @2(14), 6
       DECT    14
       CLR     7
       JMP     C$5
       INC     7
C$5
       MOVB    *6+, 8
       SRL     8, 8
       JNE     $ - 6
       MOV     7, 8
       INCT    14
       B       *13
FILL
       MOV     @4(14), 6
       MOV     @2(14), 7
       JMP     C$8
       MOV     7, *6+
C$8
       MOV     7, 9
       DEC     7
       MOV     9, 8
       JNE     $ - 8
       B       *13
       DEF MAIN
MAIN
       LI      8, BUF
       BL      15
       LI      8, C$10
       BL      15
       BL      *12
       DATA    COPY
       AI      14, 4
       LI      8, WORDS
       BL      15
       LI      8, 4
       BL      15
       BL      *12
       DATA    FILL
       AI      14, 4
       LI      8, BUF
       BL      15
       BL      *12
       DATA    LENGTH
       INCT    14
       A       @WORDS, 8
       B       *13
C$10   BYTE    97,98,99,0
       EVEN
       END

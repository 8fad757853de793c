* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
COUNTE BSS     2
TABLE  BSS     8
       DEF MAIN
MAIN
       AI      14, -8
       MOV     14, 8
       AI      8, 6
       BL      15
       LI      8, 6
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       AI      8, 4
       BL      15
       LI      8, 4
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       INCT    8
       BL      15
       LI      8, 2
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       BL      15
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       BL      15
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       BL      @C$DIV
       MPY     *14+, 8
       MOV     9, 8
       MOV     8, @COUNTE
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       BL      15
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       BL      15
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       BL      @C$REM
       MPY     *14+, 8
       MOV     9, 8
       MOV     8, @COUNTE
       MOV     14, 8
       AI      8, 6
       BL      15
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       JEQ     $ + 6
       B       @C$2
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       JEQ     $ + 6
       B       @C$2
       S 8,8
       JMP     $ + 4
C$2
       MOV 15,8
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       AI      8, 4
       BL      15
       MOV     14, 8
       AI      8, 8
       MOV     *8, 8
       JNE     $ + 6
       B       @C$3
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       JNE     $ + 6
       B       @C$3
       MOV 15,8
       JMP     $ + 4
C$3
       S 8, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       INCT    8
       BL      15
       S       8, 8
       BL      15
       LI      8, 10
       A       *14+, 8
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       BL      15
       LI      8, 1
       BL      15
       LI      8, TABLE
       A       *14+, 8
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       BL      15
       BL      *12
       DATA    HELPER
       INCT    14
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       AI      14, 8
       B       *13
       END

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
TOTAL  BSS     2
FIB
       REF     C$SLIM, C$STKO
       MOV     @2(14), 8
       JMP     $ + 16
       B       @C$STKO
FIB$
       DECT    14
       MOV     11, *14
       CI      14, C$SLIM
       JL      $ - 12
       CI      8, 2
       JLT     $ + 32
       DEC     8
       DECT    14
       MOV     8, *14
       BL      @FIB$
       MOV     8, *14
       MOV     @4(14), 8
       DECT    8
       DECT    14
       MOV     8, *14
       BL      @FIB$
       INCT    14
       A       *14+, 8
       MOV     *14+, 0
       B       *0
SUM
       REF     C$SLIM, C$STKO
       JMP     $ + 16
       B       @C$STKO
SUM$
       DECT    14
       MOV     11, *14
       CI      14, C$SLIM
       JL      $ - 12
       DECT    14
       MOV     @4(14), 9
       CLR     8
       C       9, 8
       JNE     C$4
       CLR     8
       INCT    14
       MOV     *14+, 0
       B       *0
C$4
       MOV     14, 8
       DECT    14
       MOV     8, *14
       MOV     @6(14), 8
       DEC     8
       DECT    14
       MOV     8, *14
       BL      @SUM$
       INCT    14
       MOV     *14+, 9
       MOV     8, *9
       MOV     *14, 8
       A       @4(14), 8
       INCT    14
       MOV     *14+, 0
       B       *0
       DEF MAIN
MAIN
       LI      8, 7
       BL      15
       BL      @FIB$
       MOV     8, *14
       LI      8, 4
       BL      15
       BL      @SUM$
       INCT    14
       A       *14+, 8
       MOV     8, @TOTAL
       CI      8, 20
       JLT     C$6
       JEQ     C$6
       BL      15
       LI      8, 3
       BL      15
       BL      @FIB$
       INCT    14
       A       *14+, 8
       MOV     8, @TOTAL
C$6
       B       *13
       END

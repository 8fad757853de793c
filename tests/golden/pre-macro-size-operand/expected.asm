* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
A      BSS     20
       DEF MAIN
MAIN
       AI      R14, -12
       MOV     R14, R8
       AI      R8, 10
       BL      R15
       LI      R8, 10
       BL      R15
       LI      R8, 2
       A       *R14+, R8
       MOV     *R14+, R9
       MOV     R8, *R9
       AI      R14, 12
       B       *R13
       END

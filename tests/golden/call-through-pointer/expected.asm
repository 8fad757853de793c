* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
FP     BSS     2
X      BSS     2
Y      BSS     2
F
       MOV     @FP, R8
       MOV     R8, @C$CALL
       MOV     @X, R8
       BL      R15
       MOV     @Y, R8
       BL      R15
       BL      @C$CIND
       AI      R14, 4
       B       *R13
       END

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
K      BSS     2
       DEF MAIN
MAIN
       MOV     @K, R8
       B       @C$4
C$5
       B       @C$3
C$6
C$7
       B       @C$3
C$4
       BL      @C$SWCH
       DATA    C$5,1
       DATA    C$6,97
       DATA    0
       B       @C$7
C$3
       B       *R13
       END

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
BEFORE BSS     2
INC    BSS     8
AFTER  BSS     2
MORE   BSS     2
       DEF MAIN
MAIN
       LI      R8, 4
       MOV     R8, @BEFORE
       B       *R13
       END

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
MC
 ************************************ 
!! ERROR : MISSING }
int mc[2] = {1, 2, 3};
                  ^
 ************************************ 
       DATA    1,2
Q
       DATA    C$3
C$3
       BYTE    120,0
       EVEN
       END

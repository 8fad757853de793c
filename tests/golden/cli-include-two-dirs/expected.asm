* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
FROM1  BSS     2
 ************************************ 
!! ERROR : NOT A CONSTANT
int bad1[y];
         ^
 ************************************ 
BAD1   BSS     2
FROM2  BSS     2
 ************************************ 
!! ERROR : NOT A CONSTANT
int bad2[z];
         ^
 ************************************ 
BAD2   BSS     2
HERE   BSS     2
 ************************************ 
!! ERROR : NOT A CONSTANT
int after[x];
          ^
 ************************************ 
AFTER  BSS     2
       END

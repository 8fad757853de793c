* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
COUNTE BSS     2
 ************************************ 
!! ERROR : ALREADY IN USE
int counte;
         ^
 ************************************ 
COUNTE BSS     2
TOTAL  BSS     2
 ************************************ 
!! ERROR : ALREADY IN USE
int total;
        ^
 ************************************ 
TOTAL  BSS     2
 ************************************ 
!! ERROR : BAD FILENAME
#includ "missing.h
        ^
 ************************************ 
       DEF MAIN
MAIN
       B       *13
       END

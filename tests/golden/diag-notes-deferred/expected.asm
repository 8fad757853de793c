* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
SHARED BSS     2
BUFFER BSS     10
       EVEN
 ************************************ 
!! ERROR : ALREADY IN USE
int shared;
         ^
 ************************************ 
SHARED BSS     2
LATE   BSS     2
 ************************************ 
!! ERROR : ALREADY IN USE
int late;
       ^
 ************************************ 
LATE   BSS     2
 ************************************ 
!! ERROR : ALREADY IN USE
int shared;
         ^
 ************************************ 
SHARED BSS     2
F
 ************************************ 
!! ERROR : ALREADY IN USE
 int a;
     ^
 ************************************ 
       B       *13
G
 ************************************ 
!! ERROR : ALREADY IN USE
 char count1;
           ^
 ************************************ 
       B       *13
       END

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
FITS
       AI      14, -32766
       MOV     14, 8
       BL      15
       LI      8, 1
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       MOV     *8, 8
       AI      14, 32766
       B       *13
FULL
 ************************************ 
!! ERROR : TABLE OVERFLOW
 int i, j;
     ^
 ************************************ 
       AI      14, -32766
       S       8, 8
       AI      14, 32766
       B       *13
INNER
       AI      14, -32760
 ************************************ 
!! ERROR : TABLE OVERFLOW
 int n;
     ^
 ************************************ 
       AI      14, 32760
       B       *13
       END

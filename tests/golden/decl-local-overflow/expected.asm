* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
       DEF MAIN
MAIN
 ************************************ 
!! ERROR : TABLE OVERFLOW
 int a31, a32, a33, a34, a35, a36, a37, a38, a39, a40;
                                                    ^
 ************************************ 
       AI      R14, -80
 ************************************ 
!! ERROR : TABLE OVERFLOW
 goto out;
        ^
 ************************************ 
       B       @C$0
       MOV     R14, R8
       INCT    R8
       BL      R15
       LI      R8, 1
       MOV     *R14+, R9
       MOV     R8, *R9
       AI      R14, 80
       B       *R13
       END

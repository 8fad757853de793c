* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
X      BSS     2
A      BSS     2
G
       B       *R13
       DEF MAIN
MAIN
       MOV     @A, R8
       BL      R15
       LI      R8, G
       A       *R14+, R8
       BL      R15
 ************************************ 
!! ERROR : BAD EXPRESSION
 x = a + g + ;
            ^
 ************************************ 
       S       8, 8
       LI      R8, G
       A       *R14+, R8
       MOV     R8, @X
 ************************************ 
!! ERROR : MISSING ;
 x;
^
 ************************************ 
       MOV     @X, R8
       B       *R13
       END

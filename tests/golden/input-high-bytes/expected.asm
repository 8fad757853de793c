* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
A      BSS     2
S
       DATA    C$1
C$1
       BYTE    99,97,102,195,169,32,255,0
       EVEN
       DEF MAIN
MAIN
 ************************************ 
!! ERROR : BAD EXPRESSION
 a = ща;
    ^
 ************************************ 
       S       8, 8
       MOV     8, @A
 ************************************ 
!! ERROR : MISSING ;
 a = ' ';
^
 ************************************ 
       LI      8, 255
       MOV     8, @A
       B       *13
 ************************************ 
!! ERROR : ILLEGAL NAME
■■
^
 ************************************ 
       END

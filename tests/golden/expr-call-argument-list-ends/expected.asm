* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
A      BSS     2
       DEF MAIN
MAIN
       MOV     @A, R8
       BL      R15
 ************************************ 
!! ERROR : BAD EXPRESSION
 f(a, );
     ^
 ************************************ 
       S       8, 8
       BL      R15
 ************************************ 
!! ERROR : MISSING )
 f(a,
^
 ************************************ 
       BL      *R12
       DATA    F
       AI      R14, 4
       MOV     @A, R8
       BL      R15
 ************************************ 
!! ERROR : BAD EXPRESSION
 );
^
 ************************************ 
       S       8, 8
       BL      R15
 ************************************ 
!! ERROR : MISSING )
}
^
 ************************************ 
       BL      *R12
       DATA    F
       AI      R14, 4
       B       *R13
       END

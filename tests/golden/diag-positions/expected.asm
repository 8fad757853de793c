* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
 ************************************ 
!! ERROR : NOT A CONSTANT
int o[x];
      ^
 ************************************ 
O      BSS     2
IN1    BSS     2
 ************************************ 
!! ERROR : NOT A CONSTANT
 int in2[  y];
           ^
 ************************************ 
IN2    BSS     2
COUNTE BSS     2
       DEF MAIN
MAIN
       LI      8, 1
       MOV     8, @COUNTE
 ************************************ 
!! ERROR : MISSING ;
 counte = 2;
^
 ************************************ 
       LI      8, 2
       MOV     8, @COUNTE
       MOV     @COUNTE, 8
       BL      15
       LI      8, 2
       BL      @C$EQ
       JNE     $ + 6
       B       @C$2
       LI      8, 3
       MOV     8, @COUNTE
 ************************************ 
!! ERROR : MISSING ;
 if (counte == 2) { counte = 3 }
                              ^
 ************************************ 
C$2
       MOV     @COUNTE, 8
       BL      15
 ************************************ 
!! ERROR : BAD EXPRESSION
 counte = counte +  ;
                   ^
 ************************************ 
       S       8, 8
       A       *14+, 8
       MOV     8, @COUNTE
 ************************************ 
!! ERROR : MISSING ;
}
^
 ************************************ 
       B       *13
       END

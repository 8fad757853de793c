* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
G      BSS     2
HAND
       MOV     @G, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @G
       MOV  @G,R8
*#endasm
       B       *13
BAD
       MOV     @G, 8
       BL      15
 ************************************ 
!! ERROR : BAD EXPRESSION
 g = g + ;
        ^
 ************************************ 
       S       8, 8
       A       *14+, 8
       MOV     8, @G
 ************************************ 
!! ERROR : MISSING ;
}
^
 ************************************ 
       B       *13
       DEF MAIN
MAIN
       CLR     8
       B       *13
       END

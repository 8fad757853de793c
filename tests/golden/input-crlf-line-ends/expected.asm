* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
A      BSS     6
       DEF MAIN
MAIN
       LI      8, A
       BL      15
       LI      8, 1
       A       8, 8
       A       *14+, 8
       BL      15
       LI      8, 3
       MOV     *14+, 9
       MOV     8, *9
       NOP
*#endasm
       B       *13
       END

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
G      BSS     2
A      BSS     8
F
       MOV     @4(14), 7
       MOV     @2(14), 6
       MOV     7, 8
       AI      8, 5
       MOV     8, @G
       S       6, 8
       MOV     8, @G
       MOV     7, 8
       A       6, 8
       MOV     8, @G
       MOV     7, 8
       ANDI    8, 12
       MOV     8, @G
       MOV     7, 8
       A       8, 8
       MOV     @A(8), 8
       SOC     @G, 8
       MOV     8, @G
       A       6, 6
       MOV     @G, 9
       MOV     7, 8
       XOR     9, 8
       MOV     8, @A(6)
       MOV     @G, 8
       B       *13
       DEF MAIN
MAIN
       LI      8, 1
       BL      15
       LI      8, 2
       BL      15
       BL      *12
       DATA    F
       AI      14, 4
       B       *13
       END

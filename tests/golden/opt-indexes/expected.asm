* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
R      BSS     16
       DEF MAIN
MAIN
       AI      14, -12
       LI      8, 1
       MOV     8, @R
       LI      8, 4
       MOV     8, @R+6
       LI      7, 2
       JMP     C$4
       MOV     7, 6
       A       6, 6
       MOV     @R-2(6), 8
       A       @R-4(6), 8
       MOV     8, @R(6)
       INC     7
C$4
       CI      7, 8
       JLT     $ - 22
       CLR     7
       JMP     C$8
       MOV     7, 9
       A       9, 9
       A       14, 9
       MOV     7, 8
       A       8, 8
       MOV     @R(8), @4(9)
       INC     7
C$8
       CI      7, 3
       JLT     $ - 22
       C       @6(14), @8(14)
       JLT     C$10
       JEQ     C$10
       MOV     @6(14), 6
       MOV     @8(14), @6(14)
       MOV     6, @8(14)
C$10
       MOV     @6(14), 8
       A       @R+14, 8
       AI      14, 12
       B       *13
       END

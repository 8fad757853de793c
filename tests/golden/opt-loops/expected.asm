* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
N      BSS     2
K      BSS     2
R      BSS     20
       DEF MAIN
MAIN
       DECT    14
       CLR     7
       JMP     C$4
       MOV     7, 8
       A       8, 8
       MOV     7, @R(8)
       INC     7
C$4
       CI      7, 10
       JLT     $ - 14
       JMP     C$6
       A       8, 8
       MOV     @R(8), 8
       CI      8, 7
       JEQ     C$7
       INC     @N
C$6
       MOV     @N, 8
       CI      8, 5
       JLT     $ - 24
C$7
       MOV     @N, 8
       CI      8, 3
       JEQ     $ + 14
       MOV     @K, 8
       CI      8, 2
       JLT     C$9
       JEQ     C$9
       LI      8, 1
       INCT    14
       B       *13
C$9
       MOV     @N, 8
       INCT    14
       B       *13
       END

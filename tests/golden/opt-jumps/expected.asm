* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
N      BSS     2
K      BSS     2
       DEF MAIN
MAIN
       CLR     @K
       JMP     C$4
       CI      8, 3
       JEQ     C$3
       MOV     @N, 8
       A       @K, 8
       MOV     8, @N
       INC     @K
C$4
       MOV     @K, 8
       CI      8, 5
       JLT     $ - 30
C$3
C$9
       DEC     @N
       MOV     @N, 8
       CI      8, 2
       JGT     C$9
       B       *13
       END

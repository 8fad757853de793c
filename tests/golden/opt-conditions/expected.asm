* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
N      BSS     2
P      DATA    0
       EVEN
Q      DATA    0
       EVEN
       DEF MAIN
MAIN
       MOV     @N, 8
       CI      8, 10
       JGT     C$2
       JEQ     C$2
       LI      8, 1
       MOV     8, @N
C$2
       CI      8, 3
       JLT     C$3
       CI      8, 7
       JEQ     C$3
       LI      8, 2
       MOV     8, @N
C$3
       MOV     @N, 9
       CLR     8
       C       9, 8
       JEQ     $ + 8
       MOV     @N, 8
       JNE     C$5
       LI      8, 3
       MOV     8, @N
C$5
       C       @P, @Q
       JHE     C$7
       LI      8, 4
       MOV     8, @N
       JMP     C$8
       DEC     @N
C$7
C$8
       MOV     @N, 9
       CLR     8
       C       9, 8
       JGT     $ - 12
       MOV     @N, 8
       B       *13
       END

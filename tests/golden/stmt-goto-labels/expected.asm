* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
N      BSS     2
       DEF MAIN
MAIN
C$2
       MOV     @N, R8
       BL      R15
       LI      R8, 1
       S       *R14+, R8
       NEG     R8
       MOV     R8, @N
       MOV     @N, R8
       JNE     $ + 6
       B       @C$3
       B       @C$2
C$3
       B       @C$6
C$5
C$7
       S       8, 8
       MOV     R8, @N
       B       @C$7
C$6
C$2
       LI      R8, 2
       MOV     R8, @N
       B       @C$2
       END

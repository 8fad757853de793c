* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
X      BSS     2
SKIP
C$4
       B       @C$5
C$2
       B       @C$4
C$5
       B       @C$3
       B       @C$2
C$3
       MOV     @X, R8
       JNE     $ + 6
       B       @C$6
C$6
       B       *R13
CONSTS
       LI      R8, 10
       S       8, 8
       LI      R8, 31
       LI      R8, 16706
       LI      R8, 1
       NEG     R8
       LI      R8, C$7
       LI      R8, C$7+12
       B       *R13
C$7    BYTE    104,101,108,108,111,32,119,111,114,108,100,0
       BYTE    97,116,32,116,119,101,108,118,101,0
       EVEN
       END

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
K      BSS     2
       DEF MAIN
MAIN
C$2
       MOV     @K, R8
       JNE     $ + 6
       B       @C$3
       DECT    R14
       MOV     @K, R8
       B       @C$6
C$7
       INCT    R14
       B       @C$2
C$8
       B       @C$5
       B       @C$5
C$6
       BL      @C$SWCH
       DATA    C$7,1
       DATA    0
       B       @C$8
C$5
       S       8, 8
       MOV     R8, @K
       INCT    R14
       B       @C$2
C$3
       B       *R13
       END

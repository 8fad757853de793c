* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
       DEF MAIN
MAIN
       DECT    R14
C$2
       MOV     R14, R8
       MOV     *R8, R8
       JNE     $ + 6
       B       @C$3
       DECT    R14
C$6
       B       @C$7
C$4
       B       @C$6
C$7
       AI      R14, -4
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R8
       JNE     $ + 6
       B       @C$8
       AI      R14, 4
       B       @C$5
C$8
       AI      R14, 4
       B       @C$4
       AI      R14, 4
       B       @C$4
C$5
C$11
       DECT    R14
       MOV     R14, R8
       MOVB    *R8, R8
       SRL     R8, R8
       JNE     $ + 6
       B       @C$12
       INCT    R14
       B       @C$9
C$12
       INCT    R14
       B       @C$10
       INCT    R14
C$9
       MOV     R14, R8
       MOV     *R8, R8
       JNE     $ + 6
       B       @C$10
       B       @C$11
C$10
       INCT    R14
       B       @C$3
       INCT    R14
       B       @C$2
C$3
       INCT    R14
       B       *R13
       END

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
N      BSS     2
       DEF MAIN
MAIN
C$2
       MOV     @N, R8
       DEC     @N
       ABS     R8
       JNE     $ + 6
       B       @C$3
       B       @C$2
C$3
C$6
C$4
       BL      *R12
       DATA    F
       ABS     R8
       JNE     $ + 6
       B       @C$5
       B       @C$6
C$5
C$9
       INC     @N
       MOV     @N, R8
       JNE     $ + 6
       B       @C$8
       B       @C$10
C$7
       B       @C$9
C$10
       B       @C$7
C$8
       MOV     @N, R8
       INC     @N
       ABS     R8
       JNE     $ + 6
       B       @C$12
       BL      *R12
       DATA    F
       ABS     R8
       JNE     $ + 6
       B       @C$12
       MOV 15,8
       JMP     $ + 4
C$12
       S 8, 8
       JNE     $ + 6
       B       @C$11
C$11
       B       *R13
       END

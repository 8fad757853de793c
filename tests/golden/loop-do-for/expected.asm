* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
I      BSS     2
N      BSS     2
       DEF MAIN
MAIN
C$4
       MOV     @N, R8
       BL      R15
       LI      R8, 1
       A       *R14+, R8
       MOV     R8, @N
C$2
       MOV     @N, R8
       BL      R15
       LI      R8, 10
       BL      @C$LT
       JNE     $ + 6
       B       @C$3
       B       @C$4
C$3
C$7
       MOV     @N, R8
       JNE     $ + 6
       B       @C$8
       B       @C$5
C$8
       B       @C$6
C$5
       MOV     @I, R8
       JNE     $ + 6
       B       @C$6
       B       @C$7
C$6
       S       8, 8
       MOV     R8, @I
C$11
       MOV     @I, R8
       BL      R15
       LI      R8, 3
       BL      @C$LT
       JNE     $ + 6
       B       @C$10
       B       @C$12
C$9
       MOV     @I, R8
       INC     @I
       B       @C$11
C$12
       MOV     @I, R8
       MOV     R8, @N
       B       @C$9
C$10
C$15
       B       @C$16
C$13
       B       @C$15
C$16
       B       @C$14
       B       @C$13
C$14
       LI      R8, 1
       MOV     R8, @I
C$19
       B       @C$20
C$17
       B       @C$19
C$20
       B       @C$18
       B       @C$17
C$18
C$23
       MOV     @I, R8
       JNE     $ + 6
       B       @C$22
       B       @C$24
C$21
       B       @C$23
C$24
       S       8, 8
       MOV     R8, @I
       B       @C$21
C$22
C$27
       B       @C$28
C$25
       MOV     @I, R8
       DEC     @I
       B       @C$27
C$28
       B       @C$26
       B       @C$25
C$26
       B       *R13
       END

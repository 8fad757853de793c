* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
X      BSS     2
Y      BSS     2
       DEF MAIN
MAIN
       MOV     @X, R8
       JNE     $ + 6
       B       @C$2
       LI      R8, 1
       MOV     R8, @Y
C$2
       MOV     @X, R8
       JNE     $ + 6
       B       @C$3
       LI      R8, 2
       MOV     R8, @Y
       B       @C$4
C$3
       LI      R8, 3
       MOV     R8, @Y
C$4
       MOV     @X, R8
       JNE     $ + 6
       B       @C$5
       B       *R13
C$5
       LI      R8, 4
       MOV     R8, @Y
C$6
       MOV     @X, R8
       BL      R15
       MOV     @Y, R8
       BL      @C$EQ
       JNE     $ + 6
       B       @C$7
       LI      R8, 5
       MOV     R8, @Y
       B       @C$8
C$7
       MOV     @X, R8
       JNE     $ + 6
       B       @C$9
       LI      R8, 1
       B       *R13
C$9
       MOV     @X, R8
       MOV     R8, @Y
C$10
C$8
       B       *R13
       END

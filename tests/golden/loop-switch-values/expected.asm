* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
K      BSS     2
R      BSS     2
       DEF MAIN
MAIN
       MOV     @K, R8
       B       @C$4
C$5
       LI      R8, 1
       MOV     R8, @R
       B       @C$3
C$6
C$7
       MOV     @R, R8
       B       @C$10
C$11
       LI      R8, 3
       MOV     R8, @R
       B       @C$9
C$10
       BL      @C$SWCH
       DATA    C$11,2
       DATA    0
C$9
       B       @C$3
C$12
C$13
       S       8, 8
       MOV     R8, @R
       B       @C$3
C$4
       BL      @C$SWCH
       DATA    C$5,-1
       DATA    C$6,122
       DATA    C$7,16
       DATA    C$12,-10
       DATA    0
       B       @C$13
C$3
       B       *R13
       END

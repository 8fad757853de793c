* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
A      BSS     2
B      BSS     2
       DEF MAIN
MAIN
       MOV     @A, R8
       B       @C$4
C$5
       MOV     @B, R8
       B       @C$8
C$9
       LI      R8, 1
       MOV     R8, @B
C$10
       B       @C$7
C$8
       BL      @C$SWCH
       DATA    C$10,2
       DATA    0
       B       @C$9
C$7
C$11
       S       8, 8
       MOV     R8, @A
       B       @C$3
C$4
       BL      @C$SWCH
       DATA    C$11,5
       DATA    0
       B       @C$5
C$3
       MOV     @B, R8
       B       @C$14
C$15
       B       @C$13
C$14
       BL      @C$SWCH
       DATA    C$15,1
       DATA    0
C$13
       B       *R13
       END

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
X      BSS     2
A      BSS     2
B      BSS     2
C      BSS     2
E
       B       *R13
F
       MOV     @A, R8
       JNE     $ + 6
       B       @C$3
       MOV     @B, R8
       B       @C$4
C$3
       MOV     @C, R8
C$4
       MOV     R8, @X
       B       *R13
       END

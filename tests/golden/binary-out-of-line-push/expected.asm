* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
A      BSS     2
B      BSS     2
C      BSS     2
P      DATA    0
Q      DATA    0
CMP
       MOV     @P, R8
       BL      R15
       MOV     @Q, R8
       BL      @C$ULT
       B       *R13
MULDIV
       MOV     @A, R8
       BL      R15
       MOV     @B, R8
       BL      R15
       MOV     @C, R8
       BL      @C$DIV
       MPY     *R14+, R8
       MOV     R9, R8
       B       *R13
PAD
       B       *R13
LOGIC
       MOV     @A, R8
       JEQ     $ + 6
       B       @C$5
       MOV     @B, R8
       JNE     $ + 6
       B       @C$6
       MOV     @C, R8
       JNE     $ + 6
       B       @C$6
       MOV 15,8
       JMP     $ + 4
C$6
       S 8, 8
       JEQ     $ + 6
       B       @C$5
       S 8,8
       JMP     $ + 4
C$5
       MOV 15,8
       B       *R13
       END

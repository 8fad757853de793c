* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
A      BSS     2
B      BSS     2
I      BSS     2
P      DATA    0
Q      DATA    0
F
       MOV     @A, R8
       DECT    R14
       MOV     R8, *R14
       MOV     @B, R8
       SOC     *R14+, R8
       MOV     @A, R8
       DECT    R14
       MOV     R8, *R14
       MOV     @B, R8
       INV     *R14
       SZC     *R14+, R8
       MOV     @P, R8
       DECT    R14
       MOV     R8, *R14
       MOV     @I, R8
       A       R8, R8
       A       *R14+, R8
       MOV     @P, R8
       DECT    R14
       MOV     R8, *R14
       MOV     @Q, R8
       S       *R14+, R8
       NEG     R8
       SRA     R8, 1
       B       *R13
       END

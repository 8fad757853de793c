* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
X      BSS     2
Y      BSS     2
C      BSS     1
       EVEN
P      DATA    0
       EVEN
A      BSS     2
B      BSS     2
F
       DECT    R14
       MOV     @Y, R8
       MOV     R8, @X
       MOV     R14, R8
       BL      R15
       LI      R8, 5
       MOV     *R14+, R9
       MOV     R8, *R9
       MOV     @P, R8
       MOVB    *R8, R8
       SRL     R8, R8
       MOVB    *R10, @C
       S       8, 8
       MOV     R8, @B
       MOV     R8, @A
       LI      R8, -32000
       MOV     *R8, R8
       MOV     R8, @X
       INCT    R14
       B       *R13
       END

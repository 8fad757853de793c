* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
I      BSS     2
P      DATA    0
X      BSS     2
A      BSS     10
M      BSS     60
J      BSS     2
CH     BSS     1
       EVEN
F
       AI      R14, -6
       INC     @I
       MOV     @I, R8
       MOV     @I, R8
       INC     @I
       MOV     @P, R8
       DECT    @P
       CLR     R8
       MOVB    @CH, *R10
       LI      R7, >0100
       AB      R7, @CH
       MOV     R14, R8
       AI      R8, 4
       MOVB    *R8, R9
       LI      R7, >FF00
       AB      R7, *R8
       MOV     R9, R8
       SRL     R8, R8
       MOV     @X, R8
       NEG     R8
       MOV     @X, R8
       INV     8
       MOV     @X, R8
       BL      @C$LNEG
       LI      R8, A
       DECT    R14
       MOV     R8, *R14
       MOV     @I, R8
       A       R8, R8
       A       *R14+, R8
       MOV     *R8, R8
       LI      R8, M
       DECT    R14
       MOV     R8, *R14
       MOV     @I, R8
       LI R7,10
       MPY     R8, R7
       DECT    R14
       MOV     R8, *R14
       MOV     @J, R8
       A       *R14+, R8
       A       R8, R8
       A       *R14+, R8
       MOV     *R8, R8
       AI      R14, 6
       B       *R13
       END

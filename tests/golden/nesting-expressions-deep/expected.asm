* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
X      BSS     2
A      BSS     8
F
       MOV     14, 8
       INCT    8
       MOV     *8, 8
       B       *13
       DEF MAIN
MAIN
       MOV     @X, 8
       MOV     8, @X
       MOV     @X, 8
       MOV     8, @X
       LI      8, 1
       MOV     8, @X
       MOV     @X, 8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       INV     8
       MOV     8, @X
       LI      8, 2
       MOV     8, @X
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       BL      15
       MOV     @X, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MPY     *14+, 8
       MOV     9, 8
       MOV     8, @X
       LI      8, 3
       MOV     8, @X
       LI      8, 4
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       MOV     8, @X
       LI      8, 5
       MOV     8, @X
       MOV     @X, 8
       JNE     $ + 6
       B       @C$3
       LI      8, 1
       B       @C$4
C$3
       MOV     @X, 8
       JNE     $ + 6
       B       @C$5
       LI      8, 1
       B       @C$6
C$5
       MOV     @X, 8
       JNE     $ + 6
       B       @C$7
       LI      8, 1
       B       @C$8
C$7
       MOV     @X, 8
       JNE     $ + 6
       B       @C$9
       LI      8, 1
       B       @C$10
C$9
       MOV     @X, 8
       JNE     $ + 6
       B       @C$11
       LI      8, 1
       B       @C$12
C$11
       MOV     @X, 8
       JNE     $ + 6
       B       @C$13
       LI      8, 1
       B       @C$14
C$13
       MOV     @X, 8
       JNE     $ + 6
       B       @C$15
       LI      8, 1
       B       @C$16
C$15
       MOV     @X, 8
       JNE     $ + 6
       B       @C$17
       LI      8, 1
       B       @C$18
C$17
       MOV     @X, 8
       JNE     $ + 6
       B       @C$19
       LI      8, 1
       B       @C$20
C$19
       MOV     @X, 8
       JNE     $ + 6
       B       @C$21
       LI      8, 1
       B       @C$22
C$21
       MOV     @X, 8
       JNE     $ + 6
       B       @C$23
       LI      8, 1
       B       @C$24
C$23
       MOV     @X, 8
       JNE     $ + 6
       B       @C$25
       LI      8, 1
       B       @C$26
C$25
       MOV     @X, 8
       JNE     $ + 6
       B       @C$27
       LI      8, 1
       B       @C$28
C$27
       MOV     @X, 8
       JNE     $ + 6
       B       @C$29
       LI      8, 1
       B       @C$30
C$29
       MOV     @X, 8
       JNE     $ + 6
       B       @C$31
       LI      8, 1
       B       @C$32
C$31
       MOV     @X, 8
       JNE     $ + 6
       B       @C$33
       LI      8, 1
       B       @C$34
C$33
       MOV     @X, 8
       JNE     $ + 6
       B       @C$35
       LI      8, 1
       B       @C$36
C$35
       MOV     @X, 8
       JNE     $ + 6
       B       @C$37
       LI      8, 1
       B       @C$38
C$37
       MOV     @X, 8
       JNE     $ + 6
       B       @C$39
       LI      8, 1
       B       @C$40
C$39
       MOV     @X, 8
       JNE     $ + 6
       B       @C$41
       LI      8, 1
       B       @C$42
C$41
       MOV     @X, 8
       JNE     $ + 6
       B       @C$43
       LI      8, 1
       B       @C$44
C$43
       MOV     @X, 8
       JNE     $ + 6
       B       @C$45
       LI      8, 1
       B       @C$46
C$45
       MOV     @X, 8
       JNE     $ + 6
       B       @C$47
       LI      8, 1
       B       @C$48
C$47
       MOV     @X, 8
       JNE     $ + 6
       B       @C$49
       LI      8, 1
       B       @C$50
C$49
       MOV     @X, 8
       JNE     $ + 6
       B       @C$51
       LI      8, 1
       B       @C$52
C$51
       MOV     @X, 8
       JNE     $ + 6
       B       @C$53
       LI      8, 1
       B       @C$54
C$53
       MOV     @X, 8
       JNE     $ + 6
       B       @C$55
       LI      8, 1
       B       @C$56
C$55
       MOV     @X, 8
       JNE     $ + 6
       B       @C$57
       LI      8, 1
       B       @C$58
C$57
       MOV     @X, 8
       JNE     $ + 6
       B       @C$59
       LI      8, 1
       B       @C$60
C$59
       MOV     @X, 8
       JNE     $ + 6
       B       @C$61
       LI      8, 1
       B       @C$62
C$61
       MOV     @X, 8
       JNE     $ + 6
       B       @C$63
       LI      8, 1
       B       @C$64
C$63
       MOV     @X, 8
       JNE     $ + 6
       B       @C$65
       LI      8, 1
       B       @C$66
C$65
       MOV     @X, 8
       JNE     $ + 6
       B       @C$67
       LI      8, 1
       B       @C$68
C$67
       MOV     @X, 8
       JNE     $ + 6
       B       @C$69
       LI      8, 1
       B       @C$70
C$69
       MOV     @X, 8
       JNE     $ + 6
       B       @C$71
       LI      8, 1
       B       @C$72
C$71
       MOV     @X, 8
       JNE     $ + 6
       B       @C$73
       LI      8, 1
       B       @C$74
C$73
       MOV     @X, 8
       JNE     $ + 6
       B       @C$75
       LI      8, 1
       B       @C$76
C$75
       MOV     @X, 8
       JNE     $ + 6
       B       @C$77
       LI      8, 1
       B       @C$78
C$77
       MOV     @X, 8
       JNE     $ + 6
       B       @C$79
       LI      8, 1
       B       @C$80
C$79
       MOV     @X, 8
       JNE     $ + 6
       B       @C$81
       LI      8, 1
       B       @C$82
C$81
       MOV     @X, 8
       JNE     $ + 6
       B       @C$83
       LI      8, 1
       B       @C$84
C$83
       MOV     @X, 8
       JNE     $ + 6
       B       @C$85
       LI      8, 1
       B       @C$86
C$85
       MOV     @X, 8
       JNE     $ + 6
       B       @C$87
       LI      8, 1
       B       @C$88
C$87
       MOV     @X, 8
       JNE     $ + 6
       B       @C$89
       LI      8, 1
       B       @C$90
C$89
       MOV     @X, 8
       JNE     $ + 6
       B       @C$91
       LI      8, 1
       B       @C$92
C$91
       MOV     @X, 8
       JNE     $ + 6
       B       @C$93
       LI      8, 1
       B       @C$94
C$93
       MOV     @X, 8
       JNE     $ + 6
       B       @C$95
       LI      8, 1
       B       @C$96
C$95
       MOV     @X, 8
       JNE     $ + 6
       B       @C$97
       LI      8, 1
       B       @C$98
C$97
       MOV     @X, 8
       JNE     $ + 6
       B       @C$99
       LI      8, 1
       B       @C$100
C$99
       MOV     @X, 8
       JNE     $ + 6
       B       @C$101
       LI      8, 1
       B       @C$102
C$101
       MOV     @X, 8
       JNE     $ + 6
       B       @C$103
       LI      8, 1
       B       @C$104
C$103
       MOV     @X, 8
       JNE     $ + 6
       B       @C$105
       LI      8, 1
       B       @C$106
C$105
       MOV     @X, 8
       JNE     $ + 6
       B       @C$107
       LI      8, 1
       B       @C$108
C$107
       MOV     @X, 8
       JNE     $ + 6
       B       @C$109
       LI      8, 1
       B       @C$110
C$109
       MOV     @X, 8
       JNE     $ + 6
       B       @C$111
       LI      8, 1
       B       @C$112
C$111
       MOV     @X, 8
       JNE     $ + 6
       B       @C$113
       LI      8, 1
       B       @C$114
C$113
       MOV     @X, 8
       JNE     $ + 6
       B       @C$115
       LI      8, 1
       B       @C$116
C$115
       MOV     @X, 8
       JNE     $ + 6
       B       @C$117
       LI      8, 1
       B       @C$118
C$117
       MOV     @X, 8
       JNE     $ + 6
       B       @C$119
       LI      8, 1
       B       @C$120
C$119
       MOV     @X, 8
       JNE     $ + 6
       B       @C$121
       LI      8, 1
       B       @C$122
C$121
       MOV     @X, 8
       JNE     $ + 6
       B       @C$123
       LI      8, 1
       B       @C$124
C$123
       MOV     @X, 8
       JNE     $ + 6
       B       @C$125
       LI      8, 1
       B       @C$126
C$125
       MOV     @X, 8
       JNE     $ + 6
       B       @C$127
       LI      8, 1
       B       @C$128
C$127
       MOV     @X, 8
       JNE     $ + 6
       B       @C$129
       LI      8, 1
       B       @C$130
C$129
       MOV     @X, 8
       JNE     $ + 6
       B       @C$131
       LI      8, 1
       B       @C$132
C$131
       MOV     @X, 8
       JNE     $ + 6
       B       @C$133
       LI      8, 1
       B       @C$134
C$133
       MOV     @X, 8
       JNE     $ + 6
       B       @C$135
       LI      8, 1
       B       @C$136
C$135
       MOV     @X, 8
       JNE     $ + 6
       B       @C$137
       LI      8, 1
       B       @C$138
C$137
       MOV     @X, 8
       JNE     $ + 6
       B       @C$139
       LI      8, 1
       B       @C$140
C$139
       MOV     @X, 8
       JNE     $ + 6
       B       @C$141
       LI      8, 1
       B       @C$142
C$141
       MOV     @X, 8
       JNE     $ + 6
       B       @C$143
       LI      8, 1
       B       @C$144
C$143
       MOV     @X, 8
       JNE     $ + 6
       B       @C$145
       LI      8, 1
       B       @C$146
C$145
       MOV     @X, 8
       JNE     $ + 6
       B       @C$147
       LI      8, 1
       B       @C$148
C$147
       MOV     @X, 8
       JNE     $ + 6
       B       @C$149
       LI      8, 1
       B       @C$150
C$149
       MOV     @X, 8
       JNE     $ + 6
       B       @C$151
       LI      8, 1
       B       @C$152
C$151
       MOV     @X, 8
       JNE     $ + 6
       B       @C$153
       LI      8, 1
       B       @C$154
C$153
       MOV     @X, 8
       JNE     $ + 6
       B       @C$155
       LI      8, 1
       B       @C$156
C$155
       MOV     @X, 8
       JNE     $ + 6
       B       @C$157
       LI      8, 1
       B       @C$158
C$157
       MOV     @X, 8
       JNE     $ + 6
       B       @C$159
       LI      8, 1
       B       @C$160
C$159
       MOV     @X, 8
       JNE     $ + 6
       B       @C$161
       LI      8, 1
       B       @C$162
C$161
       MOV     @X, 8
       JNE     $ + 6
       B       @C$163
       LI      8, 1
       B       @C$164
C$163
       MOV     @X, 8
       JNE     $ + 6
       B       @C$165
       LI      8, 1
       B       @C$166
C$165
       MOV     @X, 8
       JNE     $ + 6
       B       @C$167
       LI      8, 1
       B       @C$168
C$167
       MOV     @X, 8
       JNE     $ + 6
       B       @C$169
       LI      8, 1
       B       @C$170
C$169
       MOV     @X, 8
       JNE     $ + 6
       B       @C$171
       LI      8, 1
       B       @C$172
C$171
       MOV     @X, 8
       JNE     $ + 6
       B       @C$173
       LI      8, 1
       B       @C$174
C$173
       MOV     @X, 8
       JNE     $ + 6
       B       @C$175
       LI      8, 1
       B       @C$176
C$175
       MOV     @X, 8
       JNE     $ + 6
       B       @C$177
       LI      8, 1
       B       @C$178
C$177
       MOV     @X, 8
       JNE     $ + 6
       B       @C$179
       LI      8, 1
       B       @C$180
C$179
       MOV     @X, 8
       JNE     $ + 6
       B       @C$181
       LI      8, 1
       B       @C$182
C$181
       MOV     @X, 8
       JNE     $ + 6
       B       @C$183
       LI      8, 1
       B       @C$184
C$183
       MOV     @X, 8
       JNE     $ + 6
       B       @C$185
       LI      8, 1
       B       @C$186
C$185
       MOV     @X, 8
       JNE     $ + 6
       B       @C$187
       LI      8, 1
       B       @C$188
C$187
       MOV     @X, 8
       JNE     $ + 6
       B       @C$189
       LI      8, 1
       B       @C$190
C$189
       MOV     @X, 8
       JNE     $ + 6
       B       @C$191
       LI      8, 1
       B       @C$192
C$191
       MOV     @X, 8
       JNE     $ + 6
       B       @C$193
       LI      8, 1
       B       @C$194
C$193
       MOV     @X, 8
       JNE     $ + 6
       B       @C$195
       LI      8, 1
       B       @C$196
C$195
       MOV     @X, 8
       JNE     $ + 6
       B       @C$197
       LI      8, 1
       B       @C$198
C$197
       MOV     @X, 8
       JNE     $ + 6
       B       @C$199
       LI      8, 1
       B       @C$200
C$199
       MOV     @X, 8
       JNE     $ + 6
       B       @C$201
       LI      8, 1
       B       @C$202
C$201
       MOV     @X, 8
       JNE     $ + 6
       B       @C$203
       LI      8, 1
       B       @C$204
C$203
       MOV     @X, 8
       JNE     $ + 6
       B       @C$205
       LI      8, 1
       B       @C$206
C$205
       MOV     @X, 8
       JNE     $ + 6
       B       @C$207
       LI      8, 1
       B       @C$208
C$207
       MOV     @X, 8
       JNE     $ + 6
       B       @C$209
       LI      8, 1
       B       @C$210
C$209
       MOV     @X, 8
       JNE     $ + 6
       B       @C$211
       LI      8, 1
       B       @C$212
C$211
       MOV     @X, 8
       JNE     $ + 6
       B       @C$213
       LI      8, 1
       B       @C$214
C$213
       MOV     @X, 8
       JNE     $ + 6
       B       @C$215
       LI      8, 1
       B       @C$216
C$215
       MOV     @X, 8
       JNE     $ + 6
       B       @C$217
       LI      8, 1
       B       @C$218
C$217
       MOV     @X, 8
       JNE     $ + 6
       B       @C$219
       LI      8, 1
       B       @C$220
C$219
       MOV     @X, 8
       JNE     $ + 6
       B       @C$221
       LI      8, 1
       B       @C$222
C$221
       MOV     @X, 8
       JNE     $ + 6
       B       @C$223
       LI      8, 1
       B       @C$224
C$223
       MOV     @X, 8
       JNE     $ + 6
       B       @C$225
       LI      8, 1
       B       @C$226
C$225
       MOV     @X, 8
       JNE     $ + 6
       B       @C$227
       LI      8, 1
       B       @C$228
C$227
       MOV     @X, 8
       JNE     $ + 6
       B       @C$229
       LI      8, 1
       B       @C$230
C$229
       MOV     @X, 8
       JNE     $ + 6
       B       @C$231
       LI      8, 1
       B       @C$232
C$231
       MOV     @X, 8
       JNE     $ + 6
       B       @C$233
       LI      8, 1
       B       @C$234
C$233
       MOV     @X, 8
       JNE     $ + 6
       B       @C$235
       LI      8, 1
       B       @C$236
C$235
       MOV     @X, 8
       JNE     $ + 6
       B       @C$237
       LI      8, 1
       B       @C$238
C$237
       MOV     @X, 8
       JNE     $ + 6
       B       @C$239
       LI      8, 1
       B       @C$240
C$239
       MOV     @X, 8
       JNE     $ + 6
       B       @C$241
       LI      8, 1
       B       @C$242
C$241
       MOV     @X, 8
       JNE     $ + 6
       B       @C$243
       LI      8, 1
       B       @C$244
C$243
       MOV     @X, 8
       JNE     $ + 6
       B       @C$245
       LI      8, 1
       B       @C$246
C$245
       MOV     @X, 8
       JNE     $ + 6
       B       @C$247
       LI      8, 1
       B       @C$248
C$247
       MOV     @X, 8
       JNE     $ + 6
       B       @C$249
       LI      8, 1
       B       @C$250
C$249
       MOV     @X, 8
       JNE     $ + 6
       B       @C$251
       LI      8, 1
       B       @C$252
C$251
       MOV     @X, 8
       JNE     $ + 6
       B       @C$253
       LI      8, 1
       B       @C$254
C$253
       MOV     @X, 8
       JNE     $ + 6
       B       @C$255
       LI      8, 1
       B       @C$256
C$255
       MOV     @X, 8
       JNE     $ + 6
       B       @C$257
       LI      8, 1
       B       @C$258
C$257
       MOV     @X, 8
       JNE     $ + 6
       B       @C$259
       LI      8, 1
       B       @C$260
C$259
       MOV     @X, 8
       JNE     $ + 6
       B       @C$261
       LI      8, 1
       B       @C$262
C$261
       MOV     @X, 8
       JNE     $ + 6
       B       @C$263
       LI      8, 1
       B       @C$264
C$263
       MOV     @X, 8
       JNE     $ + 6
       B       @C$265
       LI      8, 1
       B       @C$266
C$265
       MOV     @X, 8
       JNE     $ + 6
       B       @C$267
       LI      8, 1
       B       @C$268
C$267
       MOV     @X, 8
       JNE     $ + 6
       B       @C$269
       LI      8, 1
       B       @C$270
C$269
       MOV     @X, 8
       JNE     $ + 6
       B       @C$271
       LI      8, 1
       B       @C$272
C$271
       MOV     @X, 8
       JNE     $ + 6
       B       @C$273
       LI      8, 1
       B       @C$274
C$273
       MOV     @X, 8
       JNE     $ + 6
       B       @C$275
       LI      8, 1
       B       @C$276
C$275
       MOV     @X, 8
       JNE     $ + 6
       B       @C$277
       LI      8, 1
       B       @C$278
C$277
       MOV     @X, 8
       JNE     $ + 6
       B       @C$279
       LI      8, 1
       B       @C$280
C$279
       MOV     @X, 8
       JNE     $ + 6
       B       @C$281
       LI      8, 1
       B       @C$282
C$281
       MOV     @X, 8
       JNE     $ + 6
       B       @C$283
       LI      8, 1
       B       @C$284
C$283
       MOV     @X, 8
       JNE     $ + 6
       B       @C$285
       LI      8, 1
       B       @C$286
C$285
       MOV     @X, 8
       JNE     $ + 6
       B       @C$287
       LI      8, 1
       B       @C$288
C$287
       MOV     @X, 8
       JNE     $ + 6
       B       @C$289
       LI      8, 1
       B       @C$290
C$289
       MOV     @X, 8
       JNE     $ + 6
       B       @C$291
       LI      8, 1
       B       @C$292
C$291
       MOV     @X, 8
       JNE     $ + 6
       B       @C$293
       LI      8, 1
       B       @C$294
C$293
       MOV     @X, 8
       JNE     $ + 6
       B       @C$295
       LI      8, 1
       B       @C$296
C$295
       MOV     @X, 8
       JNE     $ + 6
       B       @C$297
       LI      8, 1
       B       @C$298
C$297
       MOV     @X, 8
       JNE     $ + 6
       B       @C$299
       LI      8, 1
       B       @C$300
C$299
       MOV     @X, 8
       JNE     $ + 6
       B       @C$301
       LI      8, 1
       B       @C$302
C$301
       MOV     @X, 8
       JNE     $ + 6
       B       @C$303
       LI      8, 1
       B       @C$304
C$303
       MOV     @X, 8
       JNE     $ + 6
       B       @C$305
       LI      8, 1
       B       @C$306
C$305
       MOV     @X, 8
       JNE     $ + 6
       B       @C$307
       LI      8, 1
       B       @C$308
C$307
       MOV     @X, 8
       JNE     $ + 6
       B       @C$309
       LI      8, 1
       B       @C$310
C$309
       MOV     @X, 8
       JNE     $ + 6
       B       @C$311
       LI      8, 1
       B       @C$312
C$311
       MOV     @X, 8
       JNE     $ + 6
       B       @C$313
       LI      8, 1
       B       @C$314
C$313
       MOV     @X, 8
       JNE     $ + 6
       B       @C$315
       LI      8, 1
       B       @C$316
C$315
       MOV     @X, 8
       JNE     $ + 6
       B       @C$317
       LI      8, 1
       B       @C$318
C$317
       MOV     @X, 8
       JNE     $ + 6
       B       @C$319
       LI      8, 1
       B       @C$320
C$319
       MOV     @X, 8
       JNE     $ + 6
       B       @C$321
       LI      8, 1
       B       @C$322
C$321
       MOV     @X, 8
       JNE     $ + 6
       B       @C$323
       LI      8, 1
       B       @C$324
C$323
       MOV     @X, 8
       JNE     $ + 6
       B       @C$325
       LI      8, 1
       B       @C$326
C$325
       MOV     @X, 8
       JNE     $ + 6
       B       @C$327
       LI      8, 1
       B       @C$328
C$327
       MOV     @X, 8
       JNE     $ + 6
       B       @C$329
       LI      8, 1
       B       @C$330
C$329
       MOV     @X, 8
       JNE     $ + 6
       B       @C$331
       LI      8, 1
       B       @C$332
C$331
       MOV     @X, 8
       JNE     $ + 6
       B       @C$333
       LI      8, 1
       B       @C$334
C$333
       MOV     @X, 8
       JNE     $ + 6
       B       @C$335
       LI      8, 1
       B       @C$336
C$335
       MOV     @X, 8
       JNE     $ + 6
       B       @C$337
       LI      8, 1
       B       @C$338
C$337
       MOV     @X, 8
       JNE     $ + 6
       B       @C$339
       LI      8, 1
       B       @C$340
C$339
       MOV     @X, 8
       JNE     $ + 6
       B       @C$341
       LI      8, 1
       B       @C$342
C$341
       MOV     @X, 8
       JNE     $ + 6
       B       @C$343
       LI      8, 1
       B       @C$344
C$343
       MOV     @X, 8
       JNE     $ + 6
       B       @C$345
       LI      8, 1
       B       @C$346
C$345
       MOV     @X, 8
       JNE     $ + 6
       B       @C$347
       LI      8, 1
       B       @C$348
C$347
       MOV     @X, 8
       JNE     $ + 6
       B       @C$349
       LI      8, 1
       B       @C$350
C$349
       MOV     @X, 8
       JNE     $ + 6
       B       @C$351
       LI      8, 1
       B       @C$352
C$351
       MOV     @X, 8
       JNE     $ + 6
       B       @C$353
       LI      8, 1
       B       @C$354
C$353
       MOV     @X, 8
       JNE     $ + 6
       B       @C$355
       LI      8, 1
       B       @C$356
C$355
       MOV     @X, 8
       JNE     $ + 6
       B       @C$357
       LI      8, 1
       B       @C$358
C$357
       MOV     @X, 8
       JNE     $ + 6
       B       @C$359
       LI      8, 1
       B       @C$360
C$359
       MOV     @X, 8
       JNE     $ + 6
       B       @C$361
       LI      8, 1
       B       @C$362
C$361
       MOV     @X, 8
       JNE     $ + 6
       B       @C$363
       LI      8, 1
       B       @C$364
C$363
       MOV     @X, 8
       JNE     $ + 6
       B       @C$365
       LI      8, 1
       B       @C$366
C$365
       MOV     @X, 8
       JNE     $ + 6
       B       @C$367
       LI      8, 1
       B       @C$368
C$367
       MOV     @X, 8
       JNE     $ + 6
       B       @C$369
       LI      8, 1
       B       @C$370
C$369
       MOV     @X, 8
       JNE     $ + 6
       B       @C$371
       LI      8, 1
       B       @C$372
C$371
       MOV     @X, 8
       JNE     $ + 6
       B       @C$373
       LI      8, 1
       B       @C$374
C$373
       MOV     @X, 8
       JNE     $ + 6
       B       @C$375
       LI      8, 1
       B       @C$376
C$375
       MOV     @X, 8
       JNE     $ + 6
       B       @C$377
       LI      8, 1
       B       @C$378
C$377
       MOV     @X, 8
       JNE     $ + 6
       B       @C$379
       LI      8, 1
       B       @C$380
C$379
       MOV     @X, 8
       JNE     $ + 6
       B       @C$381
       LI      8, 1
       B       @C$382
C$381
       MOV     @X, 8
       JNE     $ + 6
       B       @C$383
       LI      8, 1
       B       @C$384
C$383
       MOV     @X, 8
       JNE     $ + 6
       B       @C$385
       LI      8, 1
       B       @C$386
C$385
       MOV     @X, 8
       JNE     $ + 6
       B       @C$387
       LI      8, 1
       B       @C$388
C$387
       MOV     @X, 8
       JNE     $ + 6
       B       @C$389
       LI      8, 1
       B       @C$390
C$389
       MOV     @X, 8
       JNE     $ + 6
       B       @C$391
       LI      8, 1
       B       @C$392
C$391
       MOV     @X, 8
       JNE     $ + 6
       B       @C$393
       LI      8, 1
       B       @C$394
C$393
       MOV     @X, 8
       JNE     $ + 6
       B       @C$395
       LI      8, 1
       B       @C$396
C$395
       MOV     @X, 8
       JNE     $ + 6
       B       @C$397
       LI      8, 1
       B       @C$398
C$397
       MOV     @X, 8
       JNE     $ + 6
       B       @C$399
       LI      8, 1
       B       @C$400
C$399
       MOV     @X, 8
       JNE     $ + 6
       B       @C$401
       LI      8, 1
       B       @C$402
C$401
       MOV     @X, 8
       JNE     $ + 6
       B       @C$403
       LI      8, 1
       B       @C$404
C$403
       MOV     @X, 8
       JNE     $ + 6
       B       @C$405
       LI      8, 1
       B       @C$406
C$405
       MOV     @X, 8
       JNE     $ + 6
       B       @C$407
       LI      8, 1
       B       @C$408
C$407
       MOV     @X, 8
       JNE     $ + 6
       B       @C$409
       LI      8, 1
       B       @C$410
C$409
       MOV     @X, 8
       JNE     $ + 6
       B       @C$411
       LI      8, 1
       B       @C$412
C$411
       MOV     @X, 8
       JNE     $ + 6
       B       @C$413
       LI      8, 1
       B       @C$414
C$413
       MOV     @X, 8
       JNE     $ + 6
       B       @C$415
       LI      8, 1
       B       @C$416
C$415
       MOV     @X, 8
       JNE     $ + 6
       B       @C$417
       LI      8, 1
       B       @C$418
C$417
       MOV     @X, 8
       JNE     $ + 6
       B       @C$419
       LI      8, 1
       B       @C$420
C$419
       MOV     @X, 8
       JNE     $ + 6
       B       @C$421
       LI      8, 1
       B       @C$422
C$421
       S       8, 8
C$422
C$420
C$418
C$416
C$414
C$412
C$410
C$408
C$406
C$404
C$402
C$400
C$398
C$396
C$394
C$392
C$390
C$388
C$386
C$384
C$382
C$380
C$378
C$376
C$374
C$372
C$370
C$368
C$366
C$364
C$362
C$360
C$358
C$356
C$354
C$352
C$350
C$348
C$346
C$344
C$342
C$340
C$338
C$336
C$334
C$332
C$330
C$328
C$326
C$324
C$322
C$320
C$318
C$316
C$314
C$312
C$310
C$308
C$306
C$304
C$302
C$300
C$298
C$296
C$294
C$292
C$290
C$288
C$286
C$284
C$282
C$280
C$278
C$276
C$274
C$272
C$270
C$268
C$266
C$264
C$262
C$260
C$258
C$256
C$254
C$252
C$250
C$248
C$246
C$244
C$242
C$240
C$238
C$236
C$234
C$232
C$230
C$228
C$226
C$224
C$222
C$220
C$218
C$216
C$214
C$212
C$210
C$208
C$206
C$204
C$202
C$200
C$198
C$196
C$194
C$192
C$190
C$188
C$186
C$184
C$182
C$180
C$178
C$176
C$174
C$172
C$170
C$168
C$166
C$164
C$162
C$160
C$158
C$156
C$154
C$152
C$150
C$148
C$146
C$144
C$142
C$140
C$138
C$136
C$134
C$132
C$130
C$128
C$126
C$124
C$122
C$120
C$118
C$116
C$114
C$112
C$110
C$108
C$106
C$104
C$102
C$100
C$98
C$96
C$94
C$92
C$90
C$88
C$86
C$84
C$82
C$80
C$78
C$76
C$74
C$72
C$70
C$68
C$66
C$64
C$62
C$60
C$58
C$56
C$54
C$52
C$50
C$48
C$46
C$44
C$42
C$40
C$38
C$36
C$34
C$32
C$30
C$28
C$26
C$24
C$22
C$20
C$18
C$16
C$14
C$12
C$10
C$8
C$6
C$4
       MOV     8, @X
       LI      8, 6
       MOV     8, @X
       LI      8, 1
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       BL      15
       BL      *12
       DATA    F
       INCT    14
       MOV     8, @X
       LI      8, 7
       MOV     8, @X
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       LI      8, A
       BL      15
       S       8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       MOV     8, @X
       LI      8, C$2
       MOV     8, @X
       LI      8, 8
       MOV     8, @X
       B       *13
C$2    BYTE    59,123,125,0
       EVEN
G
       MOV     @X, 8
       B       *13
       END

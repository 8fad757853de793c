* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
A      BSS     2
F
       B       *R13                    *   Return From Subroutine
G
       MOV     @A, R8
       BL      R15                     *   Stack Push
       LI      R8, 1                   *   Immediate Value
       BL      R15                     *   Stack Push
       BL      *R12                    *   Call A Function
       DATA    F
       AI      R14, 4
       B       *R13                    *   Return From Subroutine
       END

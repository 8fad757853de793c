* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
N      BSS     2
       DEF MAIN
MAIN
       DECT    14
       MOV     14, 8
       DECT    14
       MOV     8, *14
       MOV     @N, 8
       DECT    14
       MOV     8, *14
       LI      8, 1
       A       *14+, 8
       MOV     *14+, 9
       MOV     8, *9
       INCT    14
       B       *13
       END

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
MY_VAR BSS     2
MSG
       BYTE    104,105,0
       EVEN
       DEF MAIN
MAIN
       DECT    14
       MOV     14, 8
       BL      15
       MOV     @MY_VAR, 8
       BL      15
       LI      8, 10
       A       *14+, 8
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       MOV     *8, 8
       INCT    14
       B       *13
       END

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
G      BSS     2
H      BSS     2
       DEF MAIN
MAIN
       CLR     @G
       SETO    8
       MOV     8, @H
       INC     8
       MOV     8, @G
       INCT    8
       MOV     8, @G
       MOV     @H, 8
       DEC     8
       MOV     8, @H
       SLA     8, 3
       MOV     8, @G
       SRA     8, 2
       MOV     8, @H
       MOV     @G, 8
       B       *13
       END

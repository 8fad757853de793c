* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
G      BSS     2
SET
       MOV     @4(14), 9
       MOV     @2(14), 8
       MOV     8, *9
       B       *13
SUM
       AI      14, -6
       CLR     6
       CLR     7
       JMP     C$5
       A       7, 6
       INC     7
C$5
       C       7, @8(14)
       JLT     $ - 8
       MOV     14, 8
       AI      8, 4
       BL      15
       MOV     6, 8
       BL      15
       MOV     7, @6(14)
       MOV     8, @4(14)
       BL      *12
       DATA    SET
       MOV     @4(14), 6
       AI      14, 4
       CLR     7
       JMP     C$9
       MOV     @G, 8
       A       @4(14), 8
       A       6, 8
       MOV     8, @G
       INC     7
C$9
       C       7, @8(14)
       JLT     $ - 20
       MOV     6, 8
       AI      14, 6
       B       *13
       DEF MAIN
MAIN
       LI      8, 6
       BL      15
       BL      *12
       DATA    SUM
       INCT    14
       B       *13
       END

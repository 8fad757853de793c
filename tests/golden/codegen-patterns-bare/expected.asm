* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
COUNT  BSS     2
FLAG   BSS     1
       EVEN
PTR    DATA    0
PAT
       AI      14, -8
       MOV     @COUNT, 8
       CLR     8
       MOVB    @FLAG, *10
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       MOV     14, 8
       INCT    8
       MOV     *8, 8
       MOV     14, 8
       MOVB    *8, 8
       SRL     8, 8
       LI      8, 100
       MOV     8, @COUNT
       MOV     @COUNT, 8
       MOVB    *10, @FLAG
       MOV     14, 8
       INCT    8
       BL      15
       MOV     14, 8
       AI      8, 8
       MOV     *8, 8
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       BL      15
       S       8, 8
       MOV     *14+, 9
       MOVB    *10, *9
       MOV     @COUNT, 8
       BL      15
       MOV     14, 8
       AI      8, 8
       MOV     *8, 8
       BL      @C$DIV
       MOV     @PTR, 8
       BL      15
       LI      8, 1
       A       8, 8
       A       *14+, 8
       MOV     @COUNT, 8
       JNE     $ + 6
       B       @C$2
       DECT    14
       MOV     14, 8
       BL      15
       LI      8, 2
       MOV     *14+, 9
       MOV     8, *9
       INCT    14
C$2
       MOV     @COUNT, 8
       AI      14, 8
       B       *13
       END

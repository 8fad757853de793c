* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
G      BSS     2
       DEF MAIN
MAIN
       DECT    R14
       MOV     R14, R8
       BL      R15
       LI      R8, 1
       MOV     *R14+, R9
       MOV     R8, *R9
       AI      R14, -4
       MOV     R14, R8
       INCT    R8
       BL      R15
       MOV     R14, R8
       AI      R8, 6
       MOV     *R8, R8
       MOV     *R14+, R9
       MOV     R8, *R9
       AI      R14, -4
       MOV     R14, R8
       BL      R15
       S       8, 8
       A       *R14+, R8
       BL      R15
       MOV     R14, R8
       AI      R8, 8
       MOV     *R8, R8
       MOV     *R14+, R9
       MOVB    *R10, *R9
       AI      R14, 4
       MOV     R14, R8
       BL      R15
       LI      R8, 2
       MOV     *R14+, R9
       MOV     R8, *R9
       AI      R14, 4
       DECT    R14
       MOV     R14, R8
       INCT    R8
       MOV     *R8, R8
       JNE     $ + 6
       B       @C$2
       DECT    R14
       MOV     R14, R8
       MOV     *R8, R8
       AI      R14, 6
       B       *R13
C$2
       MOV     R14, R8
       BL      R15
       LI      R8, 3
       MOV     *R14+, R9
       MOV     R8, *R9
       INCT    R14
       MOV     R14, R8
       MOV     *R8, R8
       MOV     R8, @G
       INCT    R14
       B       *R13
       END

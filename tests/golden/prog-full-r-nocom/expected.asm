* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
TAB    BSS     8
MAT    BSS     12
BUF    BSS     8
       EVEN
MSG
       DATA    C$1
C$1
       BYTE    111,107,0
       EVEN
CNT    BSS     2
IP     DATA    0
FP     BSS     2
SUM
       AI      R14, -4
       MOV     R14, R8
       INCT    R8
       BL      R15
       S       8, 8
       MOV     *R14+, R9
       MOV     R8, *R9
       MOV     R14, R8
       BL      R15
       S       8, 8
       MOV     *R14+, R9
       MOV     R8, *R9
C$5
       MOV     R14, R8
       MOV     *R8, R8
       BL      R15
       MOV     R14, R8
       AI      R8, 8
       MOV     *R8, R8
       BL      @C$LT
       JNE     $ + 6
       B       @C$4
       B       @C$6
C$3
       MOV     R14, R8
       MOV     *R8, R9
       INC     *R8
       MOV     R9, R8
       B       @C$5
C$6
       MOV     R14, R8
       INCT    R8
       BL      R15
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R8
       BL      R15
       MOV     R14, R8
       AI      R8, 12
       MOV     *R8, R8
       BL      R15
       MOV     R14, R8
       AI      R8, 6
       MOV     *R8, R8
       A       R8, R8
       A       *R14+, R8
       MOV     *R8, R8
       A       *R14+, R8
       MOV     *R14+, R9
       MOV     R8, *R9
       B       @C$3
C$4
       MOV     R14, R8
       INCT    R8
       MOV     *R8, R8
       AI      R14, 4
       B       *R13
       DEF MAIN
MAIN
       AI      R14, -6
       MOV     R14, R8
       AI      R8, 4
       BL      R15
       LI      R8, TAB
       BL      R15
       LI      R8, 4
       BL      R15
       BL      *R12
       DATA    SUM
       AI      R14, 4
       MOV     *R14+, R9
       MOV     R8, *R9
       MOV     R14, R8
       INCT    R8
       BL      R15
       MOV     R14, R8
       AI      R8, 6
       MOV     *R8, R8
       BL      R15
       LI      R8, 3
       BL      R15
       LI      R8, 2
       BL      @C$DIV
       BL      R15
       LI      R8, 5
       BL      @C$REM
       MPY     *R14+, R8
       MOV     R9, R8
       MOV     *R14+, R9
       MOV     R8, *R9
       LI      R8, TAB
       BL      R15
       LI      R8, 1
       A       R8, R8
       A       *R14+, R8
       MOV     R8, @IP
       MOV     @IP, R8
       BL      R15
       MOV     R14, R8
       AI      R8, 6
       MOV     *R8, R8
       NEG     R8
       BL      R15
       MOV     R14, R8
       AI      R8, 6
       MOV     *R8, R8
       INV     8
       A       *R14+, R8
       BL      R15
       MOV     @CNT, R8
       BL      @C$LNEG
       S       *R14+, R8
       NEG     R8
       MOV     *R14+, R9
       MOV     R8, *R9
       MOV     R14, R8
       BL      R15
       LI      R8, BUF
       BL      R15
       MOV     R14, R8
       AI      R8, 8
       MOV     *R8, R8
       BL      R15
       LI      R8, 7
       INV     *R14
       SZC     *R14+, R8
       A       *R14+, R8
       MOVB    *R8, R8
       SRL     R8, R8
       MOV     *R14+, R9
       MOVB    *R10, *R9
       LI      R8, MAT
       BL      R15
       LI      R8, 1
       LI R7,3
       MPY     R8, R7
       BL      R15
       LI      R8, 2
       A       *R14+, R8
       A       R8, R8
       A       *R14+, R8
       BL      R15
       MOV     R14, R8
       AI      R8, 6
       MOV     *R8, R8
       BL      R15
       LI      R8, 2
       BL      @C$ASL
       BL      R15
       MOV     R14, R8
       AI      R8, 6
       MOV     *R8, R8
       BL      R15
       LI      R8, 1
       BL      @C$ASR
       BL      R15
       LI      R8, 15
       XOR     *R14+, R8
       SOC     *R14+, R8
       MOV     *R14+, R9
       MOV     R8, *R9
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R8
       BL      R15
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R8
       BL      @C$EQ
       JEQ     $ + 6
       B       @C$9
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R8
       BL      R15
       S       8, 8
       BL      @C$NE
       JNE     $ + 6
       B       @C$10
       MOV     R14, R8
       INCT    R8
       MOV     *R8, R8
       BL      R15
       LI      R8, 10
       BL      @C$LE
       JNE     $ + 6
       B       @C$10
       MOV 15,8
       JMP     $ + 4
C$10
       S 8, 8
       JEQ     $ + 6
       B       @C$9
       S 8,8
       JMP     $ + 4
C$9
       MOV 15,8
       JNE     $ + 6
       B       @C$8
       MOV     @CNT, R8
       INC     @CNT
       B       @C$11
C$8
       DEC     @CNT
       MOV     @CNT, R8
C$11
C$12
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R8
       BL      R15
       S       8, 8
       BL      @C$GT
       JNE     $ + 6
       B       @C$13
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R9
       DEC     *R8
       MOV     R9, R8
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R8
       BL      R15
       LI      R8, 5
       BL      @C$GE
       JNE     $ + 6
       B       @C$14
       B       @C$12
C$14
       MOV     R14, R8
       INCT    R8
       INC     *R8
       MOV     *R8, R8
       B       @C$12
C$13
C$17
       MOV     R14, R8
       INCT    R8
       BL      R15
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R8
       BL      R15
       LI      R8, 1
       S       *R14+, R8
       NEG     R8
       MOV     *R14+, R9
       MOV     R8, *R9
C$15
       MOV     R14, R8
       INCT    R8
       MOV     *R8, R8
       BL      R15
       MOV     R14, R8
       AI      R8, 6
       MOV     *R8, R8
       BL      @C$LT
       JNE     $ + 6
       B       @C$16
       B       @C$17
C$16
       MOV     R14, R8
       MOVB    *R8, R8
       SRL     R8, R8
       B       @C$20
C$21
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R8
       JNE     $ + 6
       B       @C$22
       MOV     R14, R8
       INCT    R8
       MOV     *R8, R8
       B       @C$23
C$22
       LI      R8, 1
C$23
       MOV     R8, @CNT
       B       @C$19
C$24
       B       @C$25
C$26
       MOV     R14, R8
       BL      R15
       MOV     @MSG, R8
       MOVB    *R8, R8
       SRL     R8, R8
       MOV     *R14+, R9
       MOVB    *R10, *R9
       B       @C$19
C$20
       BL      @C$SWCH
       DATA    C$21,97
       DATA    C$24,-1
       DATA    0
       B       @C$26
C$19
       LI      R8, SUM
       MOV     R8, @FP
       MOV     @FP, R8
       MOV     R8, @C$CALL
       MOV     @IP, R8
       BL      R15
       LI      R8, 1
       BL      R15
       BL      @C$CIND
       AI      R14, 4
       LI      R8, C$7
       BL      R15
       BL      *R12
       DATA    PUTS
       INCT    R14
C$25
       NOP
*#endasm
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R8
       BL      R15
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R8
       S       *R14+, R8
       NEG     R8
       AI      R14, 6
       B       *R13
C$7    BYTE    98,121,101,0
       EVEN
       END

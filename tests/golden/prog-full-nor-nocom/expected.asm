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
       AI      14, -4
       MOV     14, 8
       INCT    8
       BL      15
       S       8, 8
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       BL      15
       S       8, 8
       MOV     *14+, 9
       MOV     8, *9
C$5
       MOV     14, 8
       MOV     *8, 8
       BL      15
       MOV     14, 8
       AI      8, 8
       MOV     *8, 8
       BL      @C$LT
       JNE     $ + 6
       B       @C$4
       B       @C$6
C$3
       MOV     14, 8
       MOV     *8, 9
       INC     *8
       MOV     9, 8
       B       @C$5
C$6
       MOV     14, 8
       INCT    8
       BL      15
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       BL      15
       MOV     14, 8
       AI      8, 12
       MOV     *8, 8
       BL      15
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       A       8, 8
       A       *14+, 8
       MOV     *8, 8
       A       *14+, 8
       MOV     *14+, 9
       MOV     8, *9
       B       @C$3
C$4
       MOV     14, 8
       INCT    8
       MOV     *8, 8
       AI      14, 4
       B       *13
       DEF MAIN
MAIN
       AI      14, -6
       MOV     14, 8
       AI      8, 4
       BL      15
       LI      8, TAB
       BL      15
       LI      8, 4
       BL      15
       BL      *12
       DATA    SUM
       AI      14, 4
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       INCT    8
       BL      15
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       BL      15
       LI      8, 3
       BL      15
       LI      8, 2
       BL      @C$DIV
       BL      15
       LI      8, 5
       BL      @C$REM
       MPY     *14+, 8
       MOV     9, 8
       MOV     *14+, 9
       MOV     8, *9
       LI      8, TAB
       BL      15
       LI      8, 1
       A       8, 8
       A       *14+, 8
       MOV     8, @IP
       MOV     @IP, 8
       BL      15
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       NEG     8
       BL      15
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       INV     8
       A       *14+, 8
       BL      15
       MOV     @CNT, 8
       BL      @C$LNEG
       S       *14+, 8
       NEG     8
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       BL      15
       LI      8, BUF
       BL      15
       MOV     14, 8
       AI      8, 8
       MOV     *8, 8
       BL      15
       LI      8, 7
       INV     *14
       SZC     *14+, 8
       A       *14+, 8
       MOVB    *8, 8
       SRL     8, 8
       MOV     *14+, 9
       MOVB    *10, *9
       LI      8, MAT
       BL      15
       LI      8, 1
       LI 7,3
       MPY     8, 7
       BL      15
       LI      8, 2
       A       *14+, 8
       A       8, 8
       A       *14+, 8
       BL      15
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       BL      15
       LI      8, 2
       BL      @C$ASL
       BL      15
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       BL      15
       LI      8, 1
       BL      @C$ASR
       BL      15
       LI      8, 15
       XOR     *14+, 8
       SOC     *14+, 8
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       BL      15
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       BL      @C$EQ
       JEQ     $ + 6
       B       @C$9
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       BL      15
       S       8, 8
       BL      @C$NE
       JNE     $ + 6
       B       @C$10
       MOV     14, 8
       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 10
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
       MOV     @CNT, 8
       INC     @CNT
       B       @C$11
C$8
       DEC     @CNT
       MOV     @CNT, 8
C$11
C$12
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       BL      15
       S       8, 8
       BL      @C$GT
       JNE     $ + 6
       B       @C$13
       MOV     14, 8
       AI      8, 4
       MOV     *8, 9
       DEC     *8
       MOV     9, 8
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       BL      15
       LI      8, 5
       BL      @C$GE
       JNE     $ + 6
       B       @C$14
       B       @C$12
C$14
       MOV     14, 8
       INCT    8
       INC     *8
       MOV     *8, 8
       B       @C$12
C$13
C$17
       MOV     14, 8
       INCT    8
       BL      15
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       BL      15
       LI      8, 1
       S       *14+, 8
       NEG     8
       MOV     *14+, 9
       MOV     8, *9
C$15
       MOV     14, 8
       INCT    8
       MOV     *8, 8
       BL      15
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       BL      @C$LT
       JNE     $ + 6
       B       @C$16
       B       @C$17
C$16
       MOV     14, 8
       MOVB    *8, 8
       SRL     8, 8
       B       @C$20
C$21
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       JNE     $ + 6
       B       @C$22
       MOV     14, 8
       INCT    8
       MOV     *8, 8
       B       @C$23
C$22
       LI      8, 1
C$23
       MOV     8, @CNT
       B       @C$19
C$24
       B       @C$25
C$26
       MOV     14, 8
       BL      15
       MOV     @MSG, 8
       MOVB    *8, 8
       SRL     8, 8
       MOV     *14+, 9
       MOVB    *10, *9
       B       @C$19
C$20
       BL      @C$SWCH
       DATA    C$21,97
       DATA    C$24,-1
       DATA    0
       B       @C$26
C$19
       LI      8, SUM
       MOV     8, @FP
       MOV     @FP, 8
       MOV     8, @C$CALL
       MOV     @IP, 8
       BL      15
       LI      8, 1
       BL      15
       BL      @C$CIND
       AI      14, 4
       LI      8, C$7
       BL      15
       BL      *12
       DATA    PUTS
       INCT    14
C$25
       NOP
*#endasm
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       BL      15
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       S       *14+, 8
       NEG     8
       AI      14, 6
       B       *13
C$7    BYTE    98,121,101,0
       EVEN
       END

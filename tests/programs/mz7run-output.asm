* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
NFAIL  BSS     2
PUTSTR
C$2
       MOV     14, 8
       INCT    8
       MOV     *8, 8
       MOVB    *8, 8
       SRL     8, 8
       JNE     $ + 6
       B       @C$3
       MOV     14, 8
       INCT    8
       MOV     *8, 9
       INC     *8
       MOV     9, 8
       MOVB    *8, 8
       SRL     8, 8
       BL      15
       BL      *12
       DATA    PUTCHA
       INCT    14
       B       @C$2
C$3
       B       *13
PUTNUM
       MOV     14, 8
       INCT    8
       MOV     *8, 8
       BL      15
       S       8, 8
       BL      @C$LT
       JNE     $ + 6
       B       @C$5
       LI      8, 45
       BL      15
       BL      *12
       DATA    PUTCHA
       INCT    14
       MOV     14, 8
       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 32768
       NEG     8
       BL      @C$EQ
       JNE     $ + 6
       B       @C$6
       LI      8, C$4
       BL      15
       BL      *12
       DATA    PUTSTR
       INCT    14
       B       *13
C$6
       MOV     14, 8
       INCT    8
       BL      15
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       NEG     8
       MOV     *14+, 9
       MOV     8, *9
C$5
       MOV     14, 8
       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 10
       BL      @C$GE
       JNE     $ + 6
       B       @C$7
       MOV     14, 8
       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 10
       BL      @C$DIV
       BL      15
       BL      *12
       DATA    PUTNUM
       INCT    14
C$7
       MOV     14, 8
       INCT    8
       MOV     *8, 8
       BL      15
       LI      8, 10
       BL      @C$REM
       BL      15
       LI      8, 48
       A       *14+, 8
       BL      15
       BL      *12
       DATA    PUTCHA
       INCT    14
       B       *13
C$4    BYTE    51,50,55,54,56,0
       EVEN
CHECK
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       BL      15
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       BL      @C$NE
       JNE     $ + 6
       B       @C$9
       LI      8, C$8
       BL      15
       BL      *12
       DATA    PUTSTR
       INCT    14
       MOV     14, 8
       AI      8, 6
       MOV     *8, 8
       BL      15
       BL      *12
       DATA    PUTNUM
       INCT    14
       LI      8, C$8+6
       BL      15
       BL      *12
       DATA    PUTSTR
       INCT    14
       MOV     14, 8
       AI      8, 4
       MOV     *8, 8
       BL      15
       BL      *12
       DATA    PUTNUM
       INCT    14
       LI      8, C$8+13
       BL      15
       BL      *12
       DATA    PUTSTR
       INCT    14
       MOV     14, 8
       INCT    8
       MOV     *8, 8
       BL      15
       BL      *12
       DATA    PUTNUM
       INCT    14
       LI      8, 10
       BL      15
       BL      *12
       DATA    PUTCHA
       INCT    14
       MOV     @NFAIL, 8
       INC     @NFAIL
C$9
       B       *13
C$8    BYTE    70,65,73,76,32,0,58,32,103,111,116,32
       BYTE    0,44,32,119,97,110,116,32,0
       EVEN
REPORT
       MOV     @NFAIL, 8
       BL      15
       S       8, 8
       BL      @C$EQ
       JNE     $ + 6
       B       @C$11
       LI      8, C$10
       BL      15
       BL      *12
       DATA    PUTS
       INCT    14
C$11
       MOV     @NFAIL, 8
       B       *13
C$10   BYTE    111,107,0
       EVEN
       DEF MAIN
MAIN
       AI      14, -96
       MOV     14, 8
       AI      8, 92
       BL      15
       MOV     14, 8
       AI      8, 92
       BL      15
       MOV     14, 8
       AI      8, 92
       BL      15
       MOV     14, 8
       AI      8, 92
       BL      15
       MOV     14, 8
       AI      8, 92
       BL      15
       MOV     14, 8
       AI      8, 92
       BL      15
       S       8, 8
       MOV     *14+, 9
       MOV     8, *9
       MOV     *14+, 9
       MOV     8, *9
       MOV     *14+, 9
       MOV     8, *9
       MOV     *14+, 9
       MOV     8, *9
       MOV     *14+, 9
       MOV     8, *9
       MOV     *14+, 9
       MOV     8, *9
C$13
       MOV     14, 8
       AI      8, 94
       BL      15
       BL      *12
       DATA    GETCHA
       MOV     *14+, 9
       MOV     8, *9
       BL      15
       LI      8, 1
       NEG     8
       BL      @C$NE
       JNE     $ + 6
       B       @C$14
       MOV     14, 8
       AI      8, 88
       MOV     *8, 9
       INC     *8
       MOV     9, 8
       MOV     14, 8
       AI      8, 94
       MOV     *8, 8
       BL      15
       LI      8, 10
       BL      @C$EQ
       JNE     $ + 6
       B       @C$15
       MOV     14, 8
       AI      8, 92
       MOV     *8, 9
       INC     *8
       MOV     9, 8
C$15
       MOV     14, 8
       AI      8, 94
       MOV     *8, 8
       BL      15
       LI      8, 32
       BL      @C$EQ
       JEQ     $ + 6
       B       @C$17
       MOV     14, 8
       AI      8, 94
       MOV     *8, 8
       BL      15
       LI      8, 10
       BL      @C$EQ
       JEQ     $ + 6
       B       @C$17
       MOV     14, 8
       AI      8, 94
       MOV     *8, 8
       BL      15
       LI      8, 9
       BL      @C$EQ
       JEQ     $ + 6
       B       @C$17
       S 8,8
       JMP     $ + 4
C$17
       MOV 15,8
       JNE     $ + 6
       B       @C$16
       MOV     14, 8
       AI      8, 82
       MOV     *8, 8
       JNE     $ + 6
       B       @C$19
       MOV     14, 8
       AI      8, 86
       MOV     *8, 8
       BL      15
       MOV     14, 8
       AI      8, 86
       MOV     *8, 8
       BL      @C$GT
       JNE     $ + 6
       B       @C$19
       MOV 15,8
       JMP     $ + 4
C$19
       S 8, 8
       JNE     $ + 6
       B       @C$18
       MOV     14, 8
       AI      8, 84
       BL      15
       MOV     14, 8
       AI      8, 88
       MOV     *8, 8
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       AI      8, 80
       BL      15
       S       8, 8
       MOV     *14+, 9
       MOV     8, *9
C$22
       MOV     14, 8
       AI      8, 80
       MOV     *8, 8
       BL      15
       MOV     14, 8
       AI      8, 88
       MOV     *8, 8
       BL      @C$LT
       JNE     $ + 6
       B       @C$21
       B       @C$23
C$20
       MOV     14, 8
       AI      8, 80
       MOV     *8, 9
       INC     *8
       MOV     9, 8
       B       @C$22
C$23
       MOV     14, 8
       BL      15
       MOV     14, 8
       AI      8, 82
       MOV     *8, 8
       A       *14+, 8
       BL      15
       MOV     14, 8
       AI      8, 42
       BL      15
       MOV     14, 8
       AI      8, 84
       MOV     *8, 8
       A       *14+, 8
       MOVB    *8, 8
       SRL     8, 8
       MOV     *14+, 9
       MOVB    *10, *9
       B       @C$20
C$21
       MOV     14, 8
       BL      15
       MOV     14, 8
       AI      8, 88
       MOV     *8, 8
       A       *14+, 8
       BL      15
       S       8, 8
       MOV     *14+, 9
       MOVB    *10, *9
C$18
       MOV     14, 8
       AI      8, 82
       BL      15
       S       8, 8
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       AI      8, 86
       BL      15
       S       8, 8
       MOV     *14+, 9
       MOV     8, *9
       B       @C$24
C$16
       MOV     14, 8
       AI      8, 82
       MOV     *8, 8
       BL      @C$LNEG
       JNE     $ + 6
       B       @C$25
       MOV     14, 8
       AI      8, 90
       MOV     *8, 9
       INC     *8
       MOV     9, 8
C$25
       MOV     14, 8
       AI      8, 82
       BL      15
       LI      8, 1
       MOV     *14+, 9
       MOV     8, *9
       MOV     14, 8
       AI      8, 86
       MOV     *8, 8
       BL      15
       LI      8, 39
       BL      @C$LT
       JNE     $ + 6
       B       @C$26
       MOV     14, 8
       AI      8, 40
       BL      15
       MOV     14, 8
       AI      8, 88
       MOV     *8, 9
       INC     *8
       MOV     9, 8
       A       *14+, 8
       BL      15
       MOV     14, 8
       AI      8, 96
       MOV     *8, 8
       MOV     *14+, 9
       MOVB    *10, *9
C$26
C$24
       B       @C$13
C$14
       MOV     14, 8
       AI      8, 92
       MOV     *8, 8
       BL      15
       BL      *12
       DATA    PUTNUM
       INCT    14
       LI      8, 32
       BL      15
       BL      *12
       DATA    PUTCHA
       INCT    14
       MOV     14, 8
       AI      8, 90
       MOV     *8, 8
       BL      15
       BL      *12
       DATA    PUTNUM
       INCT    14
       LI      8, 32
       BL      15
       BL      *12
       DATA    PUTCHA
       INCT    14
       MOV     14, 8
       AI      8, 88
       MOV     *8, 8
       BL      15
       BL      *12
       DATA    PUTNUM
       INCT    14
       LI      8, 32
       BL      15
       BL      *12
       DATA    PUTCHA
       INCT    14
       MOV     14, 8
       BL      15
       BL      *12
       DATA    PUTS
       INCT    14
       LI      8, 1
       BL      15
       MOV     14, 8
       AI      8, 86
       MOV     *8, 8
       BL      15
       LI      8, 16
       BL      15
       BL      *12
       DATA    CHECK
       AI      14, 6
       BL      *12
       DATA    REPORT
       AI      14, 96
       B       *13
       END

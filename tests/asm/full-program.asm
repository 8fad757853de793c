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
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       INCT    R8                      *   Get Address of Symbol (Step 2)
       BL      R15                     *   Stack Push
       S       8, 8                    *   Clear Primary Register
       MOV     *R14+, R9
       MOV     R8, *R9
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       BL      R15                     *   Stack Push
       S       8, 8                    *   Clear Primary Register
       MOV     *R14+, R9
       MOV     R8, *R9
C$5
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 8                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      @C$LT                   *   Direct Call To Subroutine
       JNE     $ + 6
       B       @C$4                    *   Jump To C$4
       B       @C$6                    *   Jump To C$6
C$3
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       MOV     *R8, R9
       INC     *R8
       MOV     R9, R8
       B       @C$5                    *   Jump To C$5
C$6
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       INCT    R8                      *   Get Address of Symbol (Step 2)
       BL      R15                     *   Stack Push
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 4                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 12                  *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 6                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       A       R8, R8                  *   Left-Shift (Double) Primary Register
       A       *R14+, R8               *   Add Top-of-Stack to Primary Register
       MOV     *R8, R8
       A       *R14+, R8               *   Add Top-of-Stack to Primary Register
       MOV     *R14+, R9
       MOV     R8, *R9
       B       @C$3                    *   Jump To C$3
C$4
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       INCT    R8                      *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       AI      R14, 4
       B       *R13                    *   Return From Subroutine
       DEF MAIN
MAIN
       AI      R14, -6
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 4                   *   Get Address of Symbol (Step 2)
       BL      R15                     *   Stack Push
       LI      R8, TAB                 *   Immediate Value
       BL      R15                     *   Stack Push
       LI      R8, 4                   *   Immediate Value
       BL      R15                     *   Stack Push
       BL      *R12                    *   Call A Function
       DATA    SUM
       AI      R14, 4
       MOV     *R14+, R9
       MOV     R8, *R9
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       INCT    R8                      *   Get Address of Symbol (Step 2)
       BL      R15                     *   Stack Push
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 6                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       LI      R8, 3                   *   Immediate Value
       BL      R15                     *   Stack Push
       LI      R8, 2                   *   Immediate Value
       BL      @C$DIV                  *   Direct Call To Subroutine
       BL      R15                     *   Stack Push
       LI      R8, 5                   *   Immediate Value
       BL      @C$REM                  *   Direct Call To Subroutine
       MPY     *R14+, R8
       MOV     R9, R8
       MOV     *R14+, R9
       MOV     R8, *R9
       LI      R8, TAB                 *   Immediate Value
       BL      R15                     *   Stack Push
       LI      R8, 1                   *   Immediate Value
       A       R8, R8                  *   Left-Shift (Double) Primary Register
       A       *R14+, R8               *   Add Top-of-Stack to Primary Register
       MOV     R8, @IP
       MOV     @IP, R8
       BL      R15                     *   Stack Push
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 6                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       NEG     R8
       BL      R15                     *   Stack Push
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 6                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       INV     8
       A       *R14+, R8               *   Add Top-of-Stack to Primary Register
       BL      R15                     *   Stack Push
       MOV     @CNT, R8
       BL      @C$LNEG                 *   Direct Call To Subroutine
       S       *R14+, R8
       NEG     R8
       MOV     *R14+, R9
       MOV     R8, *R9
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       BL      R15                     *   Stack Push
       LI      R8, BUF                 *   Immediate Value
       BL      R15                     *   Stack Push
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 8                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       LI      R8, 7                   *   Immediate Value
       INV     *R14
       SZC     *R14+, R8
       A       *R14+, R8               *   Add Top-of-Stack to Primary Register
       MOVB    *R8, R8
       SRL     R8, R8
       MOV     *R14+, R9
       MOVB    *R10, *R9
       LI      R8, MAT                 *   Immediate Value
       BL      R15                     *   Stack Push
       LI      R8, 1                   *   Immediate Value
       LI R7,3
       MPY     R8, R7
       BL      R15                     *   Stack Push
       LI      R8, 2                   *   Immediate Value
       A       *R14+, R8               *   Add Top-of-Stack to Primary Register
       A       R8, R8                  *   Left-Shift (Double) Primary Register
       A       *R14+, R8               *   Add Top-of-Stack to Primary Register
       BL      R15                     *   Stack Push
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 6                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       LI      R8, 2                   *   Immediate Value
       BL      @C$ASL                  *   Direct Call To Subroutine
       BL      R15                     *   Stack Push
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 6                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       LI      R8, 1                   *   Immediate Value
       BL      @C$ASR                  *   Direct Call To Subroutine
       BL      R15                     *   Stack Push
       LI      R8, 15                  *   Immediate Value
       XOR     *R14+, R8
       SOC     *R14+, R8
       MOV     *R14+, R9
       MOV     R8, *R9
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 4                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 4                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      @C$EQ                   *   Direct Call To Subroutine
       JEQ     $ + 6
       B       @C$9                    *   Jump To C$9
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 4                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       S       8, 8                    *   Clear Primary Register
       BL      @C$NE                   *   Direct Call To Subroutine
       JNE     $ + 6
       B       @C$10                   *   Jump To C$10
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       INCT    R8                      *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       LI      R8, 10                  *   Immediate Value
       BL      @C$LE                   *   Direct Call To Subroutine
       JNE     $ + 6
       B       @C$10                   *   Jump To C$10
       MOV 15,8
       JMP     $ + 4
C$10
       S 8, 8
       JEQ     $ + 6
       B       @C$9                    *   Jump To C$9
       S 8,8
       JMP     $ + 4
C$9
       MOV 15,8
       JNE     $ + 6
       B       @C$8                    *   Jump To C$8
       MOV     @CNT, R8
       INC     @CNT
       B       @C$11                   *   Jump To C$11
C$8
       DEC     @CNT
       MOV     @CNT, R8
C$11
C$12
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 4                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       S       8, 8                    *   Clear Primary Register
       BL      @C$GT                   *   Direct Call To Subroutine
       JNE     $ + 6
       B       @C$13                   *   Jump To C$13
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 4                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R9
       DEC     *R8
       MOV     R9, R8
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 4                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       LI      R8, 5                   *   Immediate Value
       BL      @C$GE                   *   Direct Call To Subroutine
       JNE     $ + 6
       B       @C$14                   *   Jump To C$14
       B       @C$12                   *   Jump To C$12
C$14
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       INCT    R8                      *   Get Address of Symbol (Step 2)
       INC     *R8
       MOV     *R8, R8
       B       @C$12                   *   Jump To C$12
C$13
C$17
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       INCT    R8                      *   Get Address of Symbol (Step 2)
       BL      R15                     *   Stack Push
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 4                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       LI      R8, 1                   *   Immediate Value
       S       *R14+, R8
       NEG     R8
       MOV     *R14+, R9
       MOV     R8, *R9
C$15
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       INCT    R8                      *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 6                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      @C$LT                   *   Direct Call To Subroutine
       JNE     $ + 6
       B       @C$16                   *   Jump To C$16
       B       @C$17                   *   Jump To C$17
C$16
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       MOVB    *R8, R8
       SRL     R8, R8
       B       @C$20                   *   Jump To C$20
C$21
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 4                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       JNE     $ + 6
       B       @C$22                   *   Jump To C$22
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       INCT    R8                      *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       B       @C$23                   *   Jump To C$23
C$22
       LI      R8, 1                   *   Immediate Value
C$23
       MOV     R8, @CNT
       B       @C$19                   *   Jump To C$19
C$24
       B       @C$25                   *   Jump To C$25
C$26
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       BL      R15                     *   Stack Push
       MOV     @MSG, R8
       MOVB    *R8, R8
       SRL     R8, R8
       MOV     *R14+, R9
       MOVB    *R10, *R9
       B       @C$19                   *   Jump To C$19
C$20
       BL      @C$SWCH                 *   Direct Call To Subroutine
       DATA    C$21,97
       DATA    C$24,-1
       DATA    0
       B       @C$26                   *   Jump To C$26
C$19
       LI      R8, SUM                 *   Immediate Value
       MOV     R8, @FP
       MOV     @FP, R8
       MOV     R8, @C$CALL
       MOV     @IP, R8
       BL      R15                     *   Stack Push
       LI      R8, 1                   *   Immediate Value
       BL      R15                     *   Stack Push
       BL      @C$CIND                 *   Direct Call To Subroutine
       AI      R14, 4
       LI      R8, C$7                 *   Immediate Value
       BL      R15                     *   Stack Push
       BL      *R12                    *   Call A Function
       DATA    PUTS
       INCT    R14
C$25
       NOP
*#endasm
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 4                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      R15                     *   Stack Push
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 4                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       S       *R14+, R8
       NEG     R8
       AI      R14, 6
       B       *R13                    *   Return From Subroutine
C$7    BYTE    98,121,101,0
       EVEN
       END

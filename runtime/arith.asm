* Arithmetic: signed division and remainder, arithmetic shifts.
* Each routine takes its left operand from the stack top (and pops it:
* R14 goes up by 2), its right operand in R8, leaves the result in R8 and
* returns with the status bits set from R8. They use R0..R5.
        DEF     C$DIV,C$REM,C$ASR,C$ASL
        REF     C$FAIL
*
* C$DIV: R8 = left / right, signed, truncated towards zero.
* -32768 / -1 gives -32768. A right operand of 0 ends the run with
* "division by zero" on standard error and exit status 255.
C$DIV   MOV     *R14+,R1
        MOV     R11,R5
        BL      @SDIV
        MOV     R0,R8
        B       *R5
*
* C$REM: R8 = left % right, signed: the remainder has the sign of the left
* operand, and left == (left / right) * right + left % right.
* -32768 % -1 gives 0. A right operand of 0 ends the run as for C$DIV.
C$REM   MOV     *R14+,R1
        MOV     R11,R5
        BL      @SDIV
        MOV     R1,R8
        B       *R5
*
* SDIV: signed division of R1 by R8 through the unsigned DIV of the
* magnitudes; quotient in R0, remainder in R1. Both magnitudes fit the
* unsigned range (-32768 is >8000), and with a zero high word DIV cannot
* overflow for a non-zero divisor.
SDIV    MOV     R8,R2
        JEQ     DZERO
        MOV     R1,R3
        MOV     R1,R4
        XOR     R8,R4
        ABS     R2
        ABS     R1
        CLR     R0
        DIV     R2,R0
        SLA     R4,1
        JNC     SDIV1
        NEG     R0
SDIV1   SLA     R3,1
        JNC     SDIV2
        NEG     R1
SDIV2   B       *R11
* The divide routines were reached by a two-word BL, whose address the
* target's error stop may show.
DZERO   LI      R2,DZMSG
        MOV     R5,R3
        AI      R3,-4
        B       @C$FAIL
* "division by zero\n"
DZMSG   BYTE    100,105,118,105,115,105,111,110,32,98,121,32,122,101,114,111,10,0
        EVEN
*
* C$ASR: R8 = left >> right, arithmetic (the sign bit is copied in).
* The count is taken as unsigned: 0 leaves the value, 16 and more (so
* every negative count) give 0 or -1, the sign of the value.
C$ASR   MOV     *R14+,R1
        MOV     R8,R0
        JEQ     SHDONE
        CI      R0,16
        JHE     ASRALL
        SRA     R1,0
        JMP     SHDONE
ASRALL  SRA     R1,15
        JMP     SHDONE
*
* C$ASL: R8 = left << right. The count is taken as unsigned: 0 leaves the
* value, 16 and more (so every negative count) give 0.
C$ASL   MOV     *R14+,R1
        MOV     R8,R0
        JEQ     SHDONE
        CI      R0,16
        JHE     ASLALL
        SLA     R1,0
        JMP     SHDONE
ASLALL  CLR     R1
SHDONE  MOV     R1,R8
        B       *R11
        END

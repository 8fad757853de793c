* Standard input and output for C programs, through the simulator's host
* trap (XOP R0,15: service in R0, operand in R1). The functions are called
* like compiled C functions, through the call routine: the last argument
* is at R14+2, the first at R14+2n; each returns its value in R8 with
* "B *R13" and leaves R14 as it found it. They use R0..R9 and R11.
        DEF     PUTCHA,GETCHA,PUTS,GETS,EXIT,LOCATE,POLL,TSCRN
*
* PUTCHA(c): writes the low byte of c to standard output; returns c & 255.
PUTCHA  MOV     @2(R14),R1
        BL      @PUTC
        MOV     @2(R14),R8
        ANDI    R8,>00FF
        B       *R13
*
* GETCHA(): the next byte of standard input, 0..255, or -1 at its end.
GETCHA  LI      R0,2
        XOP     R0,15
        MOV     R1,R8
        B       *R13
*
* PUTS(s): writes the NUL-terminated string s and then a newline;
* returns 0.
PUTS    MOV     @2(R14),R2
        BL      @PSTR
        LI      R1,10
        BL      @PUTC
        CLR     R8
        B       *R13
*
* GETS(buf): reads a line of standard input into buf, without its newline
* and ended by a NUL byte, and returns buf. At the end of the input with
* nothing read it returns 0 (buf unchanged); a last line without a newline
* is returned like any other. There is no length limit: buf must hold the
* whole line.
GETS    MOV     @2(R14),R2
        MOV     R2,R3
        CLR     R4
GETS1   LI      R0,2
        XOP     R0,15
        MOV     R1,R1
        JLT     GETS3
        INC     R4
        CI      R1,10
        JEQ     GETS2
        SWPB    R1
        MOVB    R1,*R3+
        JMP     GETS1
GETS3   MOV     R4,R4
        JEQ     GETS4
GETS2   CLR     R1
        MOVB    R1,*R3
        MOV     R2,R8
        B       *R13
GETS4   CLR     R8
        B       *R13
*
* EXIT(status): ends the run; the exit status is status (its low 8 bits
* on the host).
EXIT    MOV     @2(R14),R1
        CLR     R0
        XOP     R0,15
        IDLE
*
* LOCATE(row, col): moves the terminal's cursor by writing the escape
* sequence ESC [ row ; col H. The numbers are written as given (unsigned
* decimal); the terminal counts rows and columns from 1. Returns 0.
LOCATE  LI      R2,CSI
        BL      @PSTR
        MOV     @4(R14),R3
        BL      @PUTD
        LI      R1,59
        BL      @PUTC
        MOV     @2(R14),R3
        BL      @PUTD
        LI      R1,72
        BL      @PUTC
        CLR     R8
        B       *R13
*
* POLL(): whether a key is waiting. The host gives no way to ask without
* waiting, so it always returns 0: no key.
POLL    CLR     R8
        B       *R13
*
* TSCRN(): clears the terminal's screen and puts the cursor at the top
* left (ESC [ 2 J ESC [ H). Returns 0.
TSCRN   LI      R2,CLS
        BL      @PSTR
        CLR     R8
        B       *R13
*
* PUTC: writes the low byte of R1 to standard output. Uses R0.
PUTC    LI      R0,1
        XOP     R0,15
        B       *R11
*
* PSTR: writes the NUL-terminated string at R2 (R2 ends after the NUL).
* Uses R0, R1, R5.
PSTR    MOV     R11,R5
PSTR1   MOVB    *R2+,R1
        JEQ     PSTR2
        SRL     R1,8
        BL      @PUTC
        JMP     PSTR1
PSTR2   B       *R5
*
* PUTD: writes R3 in unsigned decimal without leading zeros.
* Uses R0..R6, R8, R9.
PUTD    MOV     R11,R6
        LI      R4,POWERS
        CLR     R5
PUTD1   MOV     *R4+,R2
        CLR     R8
        MOV     R3,R9
        DIV     R2,R8
        MOV     R9,R3
        SOC     R8,R5
        CI      R2,1
        JEQ     PUTD2
        MOV     R5,R5
        JEQ     PUTD1
PUTD2   MOV     R8,R1
        AI      R1,48
        BL      @PUTC
        CI      R2,1
        JNE     PUTD1
        B       *R6
POWERS  DATA    10000,1000,100,10,1
* ESC [
CSI     BYTE    27,91,0
* ESC [ 2 J ESC [ H
CLS     BYTE    27,91,50,74,27,91,72,0
        EVEN
        END

* Start-up and end of a run on the TI-99/4A: the first module of every
* program linked for the machine. It needs no console ROM or GROM routine.
*
* Memory (hexadecimal):
*   >8300->831F  the workspace, R0..R15
*   >8320->8323  the tail of the push sequence (MOV R8,*R14 / B *R11)
*   >83C0->83C3  at the end of a run: the marker >4D37 and the status
*   >A000-       this module, the rest of the library, the program, a
*                256-byte guard and the stack limit C$SLIM (or wherever
*                the program was linked)
*   ...->FFFF    the stack, growing down from the top of the memory
*                expansion (the first push lands at >FFFE)
*
* Registers kept for compiled code, as on the bare simulator:
*   R10 = >8311, the low byte of R8
*   R12 = C$CALR, the call routine; R13 = C$RETN, the return stub
*   R14 = stack pointer, >0000 at the start
*   R15 = the instruction DECT R14: "BL R15" runs it and goes on with the
*         tail at >8320
* Interrupts stay off (LIMI 0) for the whole run.
        DEF     C$STRT,C$FAIL,C$SOVF,EXIT,C$HEX
        REF     MAIN,C$CALR,C$RETN,C$CALL,C$TEXT,C$PSTR,C$PUTC,C$COL,C$KEY
        REF     C$SCAN
*
* C$STRT: the entry of the program. Sets up the machine and the
* registers, clears the screen, calls MAIN with no arguments and ends the
* run with MAIN's value as the status.
C$STRT  LIMI    0
        LWPI    >8300
        LI      R10,>8311
        LI      R12,C$CALR
        LI      R13,C$RETN
        CLR     R14
        MOV     @PUSH1,R15
        MOV     @PUSH2,@>8320
        MOV     @PUSH3,@>8322
        CLR     @C$CALL
        CLR     @>83C0
        BL      @C$TEXT
        BL      *R12
        DATA    MAIN
        MOV     R8,R1
        JMP     ENDRUN
* The push sequence: the first word is copied into R15, the other two
* after the workspace.
PUSH1   DECT    R14
PUSH2   MOV     R8,*R14
PUSH3   B       *R11
*
* EXIT(status): ends the run with that status.
EXIT    MOV     @2(R14),R1
*
* ENDRUN: ends the run with the status in R1. The status goes to >83C2
* and then the marker to >83C0, where a machine model or a debugger finds
* them (the machine model ends the run at the next read of the keyboard).
* On the machine the output stays on the screen: once no key is down, a
* "press any key" line waits for a key, and BLWP @>0000 then resets the
* console to its title screen.
ENDRUN  MOV     R1,@>83C2
        LI      R0,>4D37
        MOV     R0,@>83C0
ENDRN1  BL      @C$SCAN
        MOV     R3,R3
        JNE     ENDRN1
        BL      @FRESH
        LI      R3,PRESS
        BL      @C$PSTR
ENDRN2  BL      @C$KEY
        MOV     R1,R1
        JEQ     ENDRN2
        BLWP    @>0000
*
* FRESH: a new line unless the cursor is at the start of one.
FRESH   MOV     @C$COL,R0
        JEQ     FRESH1
        LI      R1,10
        B       @C$PUTC
FRESH1  B       *R11
*
* C$SOVF: the stop for a stack overflow, with the address of the call in
* R3.
C$SOVF  LI      R2,OVFMSG
*
* C$FAIL: writes the NUL-terminated text at R2 on the screen (without its
* line feeds: the shared modules' messages end with one), followed by
* " at >" and R3 in hexadecimal, the address of the failing instruction,
* on a line of its own, and ends the run with status 255. Reached with B,
* never returns.
C$FAIL  MOV     R3,R8
        MOV     R2,R6
        BL      @FRESH
FAIL1   MOVB    *R6+,R1
        JEQ     FAIL2
        SRL     R1,8
        CI      R1,10
        JEQ     FAIL1
        BL      @C$PUTC
        JMP     FAIL1
FAIL2   LI      R3,ATMSG
        BL      @C$PSTR
        MOV     R8,R3
        BL      @C$HEX
        LI      R1,10
        BL      @C$PUTC
        LI      R1,255
        JMP     ENDRUN
*
* C$HEX: writes R3 as four hexadecimal digits. Uses R0..R5, R7, R9.
C$HEX   DECT    R14
        MOV     R11,*R14
        LI      R7,4
HEX1    SRC     R3,12
        MOV     R3,R1
        ANDI    R1,>000F
        AI      R1,48
        CI      R1,58
        JL      HEX2
        AI      R1,7
HEX2    BL      @C$PUTC
        DEC     R7
        JNE     HEX1
        MOV     *R14+,R11
        B       *R11
*
OVFMSG  TEXT    'stack overflow'
        BYTE    0
ATMSG   TEXT    ' at >'
        BYTE    0
PRESS   TEXT    'press any key'
        BYTE    0
        EVEN
        END     C$STRT

* Start-up for the bare simulator: the first module of every linked
* program. Owns the workspace set-up, the push sequence that R15 starts and
* the common "fail with a message" exit, through the simulator's host trap.
* The call routine, its return stub and C$CALL are in calls.asm.
*
* Memory map (all addresses hexadecimal):
*   >0000->00FF  unused (the processor's vectors)
*   >0100-       this module, the other library modules, the program,
*                then a 256-byte guard and the stack limit C$SLIM
*   ...          free; the stack grows down into it from >FFC0
*   >FFC0->FFDF  the workspace, R0..R15
*   >FFE0->FFE3  the tail of the push sequence (MOV R8,*R14 / B *R11)
*
* Registers kept for compiled code:
*   R10 = >FFD1, the low byte of R8
*   R12 = C$CALR, the call routine
*   R13 = C$RETN, the return stub; it never changes, so every function
*         finds its caller's return link in R13 without anyone saving it
*   R14 = stack pointer, >FFC0 at the start (the first push lands at >FFBE)
*   R15 = the instruction DECT R14 (>064E, never 0): "BL R15" runs it in
*         the workspace and goes on with the tail at >FFE0
* R0..R6 belong to the library routines; compiled code does not keep
* anything in them.
        DEF     C$STRT,C$FAIL,C$SOVF
        REF     MAIN,C$CALR,C$RETN,C$CALL
*
* C$STRT: the entry of the run. Sets up the registers and the push tail,
* calls MAIN with no arguments and ends the run with MAIN's value as the
* exit status.
C$STRT  LWPI    >FFC0
        LI      R10,>FFD1
        LI      R12,C$CALR
        LI      R13,C$RETN
        LI      R14,>FFC0
        MOV     @PUSH1,R15
        MOV     @PUSH2,@>FFE0
        MOV     @PUSH3,@>FFE2
        CLR     @C$CALL
        BL      *R12
        DATA    MAIN
        MOV     R8,R1
        CLR     R0
        XOP     R0,15
        IDLE
* The push sequence: the first word is copied into R15, the other two
* after the workspace.
PUSH1   DECT    R14
PUSH2   MOV     R8,*R14
PUSH3   B       *R11
*
* C$SOVF: the stack overflow stop that the call routine goes to.
C$SOVF  LI      R2,OVFMSG
*
* C$FAIL: writes the NUL-terminated text at R2 on standard error (without
* its line feeds: the shared modules' messages end with one), then " at >"
* and R3, the address of the failing instruction, in hexadecimal, then the
* function it lies in when the host can tell (trap service 4), and a line
* feed; ends the run with exit status 255. Reached with B, never returns.
C$FAIL  MOVB    *R2+,R1
        JEQ     FAIL2
        SRL     R1,8
        CI      R1,10
        JEQ     C$FAIL
        LI      R0,3
        XOP     R0,15
        JMP     C$FAIL
FAIL2   LI      R2,ATMSG
FAIL3   MOVB    *R2+,R1
        JEQ     FAIL4
        SRL     R1,8
        LI      R0,3
        XOP     R0,15
        JMP     FAIL3
* Four hexadecimal digits, the highest first: four turns of R3 by a digit
* bring it back as it was.
FAIL4   LI      R4,4
FAIL5   SRC     R3,12
        MOV     R3,R1
        ANDI    R1,>000F
        AI      R1,48
        CI      R1,58
        JL      FAIL6
        AI      R1,7
FAIL6   LI      R0,3
        XOP     R0,15
        DEC     R4
        JNE     FAIL5
        MOV     R3,R1
        LI      R0,4
        XOP     R0,15
        LI      R1,10
        LI      R0,3
        XOP     R0,15
        LI      R1,255
        CLR     R0
        XOP     R0,15
        IDLE
* "stack overflow\n"
OVFMSG  BYTE    115,116,97,99,107,32,111,118,101,114,102,108,111,119,10,0
* " at >"
ATMSG   BYTE    32,97,116,32,62,0
        EVEN
        END     C$STRT

* Start-up and calls: the first module of every linked program.
* Owns the workspace set-up, the push sequence that R15 starts, the call
* routine that R12 points at, its return stub in R13, the call through the
* word C$CALL, the stack check and the common "fail with a message" exit.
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
*   R12 = CALL, the call routine
*   R13 = RETN, the return stub; it never changes, so every function
*         finds its caller's return link in R13 without anyone saving it
*   R14 = stack pointer, >FFC0 at the start (the first push lands at >FFBE)
*   R15 = the instruction DECT R14 (>064E, never 0): "BL R15" runs it in
*         the workspace and goes on with the tail at >FFE0
* R0..R6 belong to the library routines; compiled code does not keep
* anything in them.
        DEF     C$STRT,C$CALL,C$CIND,C$FAIL
        REF     MAIN,C$SLIM
*
* C$STRT: the entry of the run. Sets up the registers and the push tail,
* calls MAIN with no arguments and ends the run with MAIN's value as the
* exit status.
C$STRT  LWPI    >FFC0
        LI      R10,>FFD1
        LI      R12,CALL
        LI      R13,RETN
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
* CALL (R12): "BL *R12" followed by "DATA FUNC". Pushes the return address
* (the word after the DATA word) as the word at R14+0 and jumps to FUNC,
* which sees its last argument at R14+2. Ends the run with "stack overflow"
* when the stack has grown below C$SLIM. Uses R0.
CALL    MOV     *R11+,R0
        DECT    R14
        MOV     R11,*R14
        CI      R14,C$SLIM
        JL      STKOVF
        B       *R0
*
* RETN (R13): where "B *R13" of every function leads. Pops the return
* address that CALL or C$CIND pushed and goes there: R14 is back to its
* value before the call, R13 is still RETN. Uses R0.
RETN    MOV     *R14+,R0
        B       *R0
*
* C$CIND: "BL @C$CIND" calls the function whose address is in the word
* C$CALL, exactly as CALL does (return address pushed at R14+0, back
* through RETN to the instruction after the BL). Uses R0.
C$CIND  DECT    R14
        MOV     R11,*R14
        CI      R14,C$SLIM
        JL      STKOVF
        MOV     @C$CALL,R0
        B       *R0
*
* C$CALL: the word that receives a computed function address.
C$CALL  DATA    0
*
STKOVF  LI      R2,OVFMSG
*
* C$FAIL: writes the NUL-terminated text at R2 on standard error and ends
* the run with exit status 255. Reached with B, never returns.
C$FAIL  MOVB    *R2+,R1
        JEQ     FAIL2
        SRL     R1,8
        LI      R0,3
        XOP     R0,15
        JMP     C$FAIL
FAIL2   LI      R1,255
        CLR     R0
        XOP     R0,15
        IDLE
* "stack overflow\n"
OVFMSG  BYTE    115,116,97,99,107,32,111,118,101,114,102,108,111,119,10,0
        EVEN
        END     C$STRT

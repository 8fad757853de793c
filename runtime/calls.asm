* Calls: the call routine that R12 points at, its return stub in R13 and
* the call through the word C$CALL. One copy serves every target; the
* start-up module of the target loads R12 and R13 with C$CALR and C$RETN.
* A call that finds the stack below C$SLIM goes to the target's stack
* overflow stop, C$SOVF, with the address of the calling instruction in R3.
        DEF     C$CALR,C$RETN,C$CIND,C$CALL,C$STKO
        REF     C$SLIM,C$SOVF
*
* C$CALR (R12): "BL *R12" followed by "DATA FUNC". Pushes the return
* address (the word after the DATA word) as the word at R14+0 and jumps to
* FUNC, which sees its last argument at R14+2. Uses R0.
C$CALR  MOV     *R11+,R0
        DECT    R14
        MOV     R11,*R14
        CI      R14,C$SLIM
        JL      C$STKO
        B       *R0
*
* C$RETN (R13): where "B *R13" of every function leads. Pops the return
* address that C$CALR or C$CIND pushed and goes there: R14 is back to its
* value before the call, R13 is still C$RETN. Uses R0.
C$RETN  MOV     *R14+,R0
        B       *R0
*
* C$CIND: "BL @C$CIND" calls the function whose address is in the word
* C$CALL, exactly as C$CALR does (return address pushed at R14+0, back
* through C$RETN to the instruction after the BL). Uses R0.
C$CIND  DECT    R14
        MOV     R11,*R14
        CI      R14,C$SLIM
        JL      C$STKO
        MOV     @C$CALL,R0
        B       *R0
*
* C$CALL: the word that receives a computed function address.
C$CALL  DATA    0
*
* C$STKO: the stack overflow stop of every calling form, reached with the
* return address in R11. Both forms above are two words long, and so is
* the direct call "BL @FUNC$" of optimised code (whose entry checks the
* stack itself and jumps here), so the call began four bytes before its
* return address.
C$STKO  MOV     R11,R3
        AI      R3,-4
        B       @C$SOVF
        END

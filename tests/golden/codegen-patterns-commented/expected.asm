* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
COUNT  BSS     2
FLAG   BSS     1
       EVEN
PTR    DATA    0
PAT
       AI      R14, -8
       MOV     @COUNT, R8
       CLR     R8
       MOVB    @FLAG, *R10
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 6                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       INCT    R8                      *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       MOVB    *R8, R8
       SRL     R8, R8
       LI      R8, 100                 *   Immediate Value
       MOV     R8, @COUNT
       MOV     @COUNT, R8
       MOVB    *R10, @FLAG
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       INCT    R8                      *   Get Address of Symbol (Step 2)
       DECT    R14                     *   Stack Push (Part 1)
       MOV     R8, *R14                *   Stack Push (Part 2)
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 8                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       MOV     *R14+, R9
       MOV     R8, *R9
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       DECT    R14                     *   Stack Push (Part 1)
       MOV     R8, *R14                *   Stack Push (Part 2)
       S       8, 8                    *   Clear Primary Register
       MOV     *R14+, R9
       MOVB    *R10, *R9
       MOV     @COUNT, R8
       DECT    R14                     *   Stack Push (Part 1)
       MOV     R8, *R14                *   Stack Push (Part 2)
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       AI      R8, 8                   *   Get Address of Symbol (Step 2)
       MOV     *R8, R8
       BL      @C$DIV                  *   Direct Call To Subroutine
       MOV     @PTR, R8
       DECT    R14                     *   Stack Push (Part 1)
       MOV     R8, *R14                *   Stack Push (Part 2)
       LI      R8, 1                   *   Immediate Value
       A       R8, R8                  *   Left-Shift (Double) Primary Register
       A       *R14+, R8               *   Add Top-of-Stack to Primary Register
       MOV     @COUNT, R8
       JNE     $ + 6
       B       @C$2                    *   Jump To C$2
       DECT    R14
       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)
       DECT    R14                     *   Stack Push (Part 1)
       MOV     R8, *R14                *   Stack Push (Part 2)
       LI      R8, 2                   *   Immediate Value
       MOV     *R14+, R9
       MOV     R8, *R9
       INCT    R14
C$2
       MOV     @COUNT, R8
       AI      R14, 8
       B       *R13                    *   Return From Subroutine
       END

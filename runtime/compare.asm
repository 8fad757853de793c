* Comparisons and logical negation. The comparisons take the left operand
* from the stack top (and pop it), the right operand in R8, and leave
* R8 = 1 when the relation holds, 0 when it does not; C$LNEG takes its
* operand in R8. All return with the status bits set from R8 and change
* no register but R8 and R14.
        DEF     C$EQ,C$NE,C$LT,C$LE,C$GT,C$GE
        DEF     C$ULT,C$ULE,C$UGT,C$UGE,C$LNEG
*
* "C *R14+,R8" compares left with right: the jumps below read "left is
* ... right". JGT/JLT are the signed tests, JH/JL/JHE/JLE the unsigned.
* C$EQ: left == right.
C$EQ    C       *R14+,R8
        JEQ     TRUE
        JMP     FALSE
* C$NE: left != right.
C$NE    C       *R14+,R8
        JNE     TRUE
        JMP     FALSE
* C$LT: left < right, signed.
C$LT    C       *R14+,R8
        JLT     TRUE
        JMP     FALSE
* C$LE: left <= right, signed.
C$LE    C       *R14+,R8
        JLT     TRUE
        JEQ     TRUE
        JMP     FALSE
* C$GT: left > right, signed.
C$GT    C       *R14+,R8
        JGT     TRUE
        JMP     FALSE
* C$GE: left >= right, signed.
C$GE    C       *R14+,R8
        JGT     TRUE
        JEQ     TRUE
        JMP     FALSE
* C$ULT: left < right, unsigned.
C$ULT   C       *R14+,R8
        JL      TRUE
        JMP     FALSE
* C$ULE: left <= right, unsigned.
C$ULE   C       *R14+,R8
        JLE     TRUE
        JMP     FALSE
* C$UGT: left > right, unsigned.
C$UGT   C       *R14+,R8
        JH      TRUE
        JMP     FALSE
* C$UGE: left >= right, unsigned.
C$UGE   C       *R14+,R8
        JHE     TRUE
        JMP     FALSE
* C$LNEG: R8 = 1 when R8 is 0, else 0.
C$LNEG  MOV     R8,R8
        JEQ     TRUE
FALSE   LI      R8,0
        B       *R11
TRUE    LI      R8,1
        B       *R11
        END

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
X      BSS     2
Y      BSS     2
F
       DECT    R14
       LI      R8, 1
       MOV     R8, @X
 ************************************ 
!! ERROR : MISSING ;
}
^
 ************************************ 
       INCT    R14
       B       *R13
G
 ************************************ 
!! ERROR : MISSING (
 if x) y = 1;
   ^
 ************************************ 
       MOV     @X, R8
       JNE     $ + 6
       B       @C$3
       LI      R8, 1
       MOV     R8, @Y
C$3
       MOV     @X, R8
 ************************************ 
!! ERROR : MISSING )
 if (x y = 2;
      ^
 ************************************ 
       JNE     $ + 6
       B       @C$4
       LI      R8, 2
       MOV     R8, @Y
C$4
       B       *R13
H
       DECT    R14
       MOV     R14, R8
       BL      R15
       LI      R8, 1
       MOV     *R14+, R9
       MOV     R8, *R9
 ************************************ 
!! ERROR : OUT OF CONTEXT
 int late;
   ^
 ************************************ 
       INCT    R14
       B       *R13
K
       DECT    R14
 ************************************ 
!! ERROR : NOT A LABEL
 goto i;
      ^
 ************************************ 
       B       @C$-2
 ************************************ 
!! ERROR : ILLEGAL NAME
 goto 5;
     ^
 ************************************ 
 ************************************ 
!! ERROR : OUT OF CONTEXT
 int after;
   ^
 ************************************ 
N
       DECT    R14
 ************************************ 
!! ERROR : OUT OF CONTEXT
 goto out;
    ^
 ************************************ 
       B       @C$9
C$9
       B       *R13
M
       DECT    R14
       MOV     R14, R8
       BL      R15
       LI      R8, 2
       MOV     *R14+, R9
       MOV     R8, *R9
 ************************************ 
!! ERROR : MISSING }

^
 ************************************ 
       INCT    R14
       B       *R13
       END

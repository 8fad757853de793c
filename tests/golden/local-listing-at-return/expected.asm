* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*g()
G
*{
*    int x, y, z;
*}
       B       *R13
*f(a)
F
*int a;
*{
*    int i;
*    if (a)
       DECT    R14
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R8
       JNE     $ + 6
       B       @C$3
*        return i;
       MOV     R14, R8
       MOV     *R8, R8
* 
* Local Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    a        Variable   Int    2       0
*    i        Variable   Int    -2       0
*    z        Variable   Int    -6       0
       INCT    R14
       B       *R13
*    return a;
C$3
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R8
* 
* Local Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    a        Variable   Int    2       0
*    i        Variable   Int    -2       0
*    z        Variable   Int    -6       0
       INCT    R14
       B       *R13
*}
       END
* 
*   12 source lines processed
* 
*   2  global symbols used
*   3  (max) local symbols used
* 
*   No errors found
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    f        Function
*    g        Function
* 
* Macros
* 
*    Name     Definition 
* 
*             

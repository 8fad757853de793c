* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*f(a, b, c, d, e)
F
*char a, *b;
*int c[], *d[];
*int (*e)();
*{
*    int i, *ip;
*    char buf[5], *cp[2];
*    int m[2][3];
*    char s[];
*    char *ps[];
*    return i;
       AI      R14, -30
       MOV     R14, R8
       AI      R8, 28
       MOV     *R8, R8
* 
* Local Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    a        Variable   Int    10      0
*    b        Pointer    Char   8       0
*    c        Pointer    Int    6       1
*    d        Ptrar2     Int    4       1
*    e        Pointer    Int    2       0
*    i        Variable   Int    -2       0
*    ip       Pointer    Int    -4       0
*    buf      Array      Char   -10      1
*    cp       Ptrar1     Char   -14      1
*    m        Array      Int    -26      3
*    s        Pointer    Char   -28      0
*    ps       Ptrar2     Char   -30      0
       AI      R14, 30
       B       *R13
*}
*void g(void)
G
*{
*    return;
* 
* Local Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    a        Variable   Int    10      0
*    b        Pointer    Char   8       0
*    c        Pointer    Int    6       1
*    d        Ptrar2     Int    4       1
*    e        Pointer    Int    2       0
*    i        Variable   Int    -2       0
*    ip       Pointer    Int    -4       0
*    buf      Array      Char   -10      1
*    cp       Ptrar1     Char   -14      1
*    m        Array      Int    -26      3
*    s        Pointer    Char   -28      0
*    ps       Ptrar2     Char   -30      0
       B       *R13
*}
*void *h(x)
H
*char x;
*{
*    x;
       MOV     R14, R8
       INCT    R8
       MOV     *R8, R8
*}
       B       *R13
*int k();
       END
* 
*   22 source lines processed
* 
*   4  global symbols used
*   12 (max) local symbols used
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
*    h        Function
*    k        Function
* 
* Macros
* 
*    Name     Definition 
* 
*             

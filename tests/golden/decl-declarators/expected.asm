* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*int v;
V      BSS     2
*char c;
C      BSS     1
       EVEN
*int *p;
P      DATA    0
*char (*q);
Q      DATA    0
       EVEN
*int f();
*char *g();
*int (*h)();
*int arr[4];
ARR    BSS     8
*char carr[5];
CARR   BSS     5
       EVEN
*int m[2][3];
M      BSS     12
*char cm[3][3];
CM     BSS     9
       EVEN
*int *pa[3];
PA     BSS     6
*char *cpa[2];
CPA    BSS     4
       EVEN
*int ua[];
UA     DATA    0
*char uc[];
UC     DATA    0
       EVEN
*int *up[];
UP     DATA    0
*int z[0];
Z      DATA    0
*int l1, *l2, l3[2];
L1     BSS     2
L2     DATA    0
L3     BSS     4
       END
* 
*   18 source lines processed
* 
*   20 global symbols used
*   0  (max) local symbols used
* 
*   No errors found
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    cpa      Ptrar1     Char   2       1
*    arr      Array      Int    4       1
*    c        Variable   Char   1       0
*    f        Function
*    g        Function
*    h        Function
*    m        Array      Int    6       3
*    p        Pointer    Int    0       0
*    q        Pointer    Char   0       0
*    v        Variable   Int    1       0
*    z        Pointer    Int    0       1
*    l1       Variable   Int    1       0
*    l2       Pointer    Int    0       0
*    l3       Array      Int    2       1
*    carr     Array      Char   5       1
*    cm       Array      Char   9       3
*    pa       Ptrar1     Int    3       1
*    ua       Pointer    Int    0       1
*    uc       Pointer    Char   0       1
*    up       Ptrar2     Int    0       1
* 
* Macros
* 
*    Name     Definition 
* 
*             

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*int count;
COUNT  BSS     2
*char flag;
FLAG   BSS     1
       EVEN
*int table[10];
TABLE  BSS     20
*int m[3][4];
M      BSS     24
*int *ip;
IP     DATA    0
*char *argv[];
ARGV   DATA    0
       EVEN
*int *vec[5];
VEC    BSS     10
*int x = 5;
X
       DATA    5
*char c = 'a';
C
       BYTE    97
       EVEN
*int a[5] = {1, 2};
A
       DATA    1,2
       BSS     6
*int v[] = {1, 2, 3};
V
       DATA    1,2,3
*char s[10] = "hi";
S
       BYTE    104,105,0
       BSS     7
       EVEN
*char *names[3] = {"ab", "cd"};
NAMES
       DATA    C$6
       DATA    C$6+3
       BSS     2
C$6
       BYTE    97,98,0,99,100,0
       EVEN
*int f();
*extern int e1, e2();
       REF     E1
       REF     E2
*entry main, sub;
       DEF     MAIN
       DEF     SUB
       END
* 
*   16 source lines processed
* 
*   16 global symbols used
*   0  (max) local symbols used
* 
*   No errors found
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    table    Array      Int    10      1
*    names    Ptrar1     Char   3       1
*    count    Variable   Int    1       0
*    vec      Ptrar1     Int    5       1
*    a        Array      Int    5       1
*    c        Variable   Char   1       0
*    f        Function
*    m        Array      Int    12      4
*    s        Array      Char   10      1
*    v        Array      Int    0       1
*    x        Variable   Int    1       0
*    e1       Variable   Int    1       0
*    e2       Function
*    flag     Variable   Char   1       0
*    argv     Ptrar2     Char   0       1
*    ip       Pointer    Int    0       0
* 
* Macros
* 
*    Name     Definition 
* 
*             

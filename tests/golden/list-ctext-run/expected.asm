* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*#define MAX 100
*#define NAME abc
*int an0;
AN0    BSS     2
*char bm0[MAX];
BM0    BSS     100
       EVEN
*int ab, ba;
AB     BSS     2
BA     BSS     2
*main()
       DEF MAIN
MAIN
*{
*    int i;
*    char *p;
*    int arr[2];
*    i = MAX;
       AI      R14, -8
       MOV     R14, R8
       AI      R8, 6
       BL      R15
       LI      R8, 100
       MOV     *R14+, R9
       MOV     R8, *R9
*    return i;
       MOV     R14, R8
       AI      R8, 6
       MOV     *R8, R8
* 
* Local Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    i        Variable   Int    -2       0
*    p        Pointer    Char   -4       0
*    arr      Array      Int    -8       1
       AI      R14, 8
       B       *R13
*}
*f(n)
F
*int n;
*{
*    int k;
*    break;
       DECT    R14
 ************************************ 
!! ERROR : OUT OF CONTEXT
 break;
     ^
 ************************************ 
*    k = n;
       MOV     R14, R8
       BL      R15
       MOV     R14, R8
       AI      R8, 6
       MOV     *R8, R8
       MOV     *R14+, R9
       MOV     R8, *R9
*    return;
* 
* Local Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    n        Variable   Int    2       0
*    k        Variable   Int    -2       0
*    arr      Array      Int    -8       1
       INCT    R14
       B       *R13
*}
       END
* 
*   21 source lines processed
* 
*   6  global symbols used
*   3  (max) local symbols used
* 
*   One error found
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    bm0      Array      Char   100     1
*    f        Function
*    main     Function
*    ab       Variable   Int    1       0
*    ba       Variable   Int    1       0
*    an0      Variable   Int    1       0
* 
* Macros
* 
*    Name     Definition 
* 
*    MAX      100
*    NAME     abc

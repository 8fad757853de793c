* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*#define
*SIZE 3
*#define EMPTY
*#define HEX 0x10
*#define LONGNAME1 5
*#define SIZE 9
*int a[SIZE];
A      BSS     6
*int x;
X      BSS     2
*main()
       DEF MAIN
MAIN
*{
*    x = EMPTY;
       LI      R8, EMPTY
       MOV     R8, @X
*    x = HEX + LONGNAME2;
       S       8, 8
       BL      R15
       LI      R8, 5
       A       *R14+, R8
       MOV     R8, @X
*}
       B       *R13
       END
* 
*   13 source lines processed
* 
*   4  global symbols used
*   0  (max) local symbols used
* 
*   No errors found
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    a        Array      Int    3       1
*    x        Variable   Int    1       0
*    EMPTY    Function
*    main     Function
* 
* Macros
* 
*    Name     Definition 
* 
*    SIZE     3
*    EMPTY    
*    HEX      0x10
*    LONGNA   5
*    SIZE     9

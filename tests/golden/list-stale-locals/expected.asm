* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*int big[300];
BIG    BSS     600
*int grid[2][16];
GRID   BSS     64
*f()
F
*{
*    char buf[80];
*    break;
       AI      R14, -80
 ************************************ 
!! ERROR : OUT OF CONTEXT
 break;
     ^
 ************************************ 
*    {
*        int t;
*        if (t) return 1;
       DECT    R14
       MOV     R14, R8
       MOV     *R8, R8
       JNE     $ + 6
       B       @C$2
       LI      R8, 1
* 
* Local Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    buf      Array      Char   -80      1
*    t        Variable   Int    -82      0
       AI      R14, 82
       B       *R13
*    }
C$2
       INCT    R14
*    continue;
 ************************************ 
!! ERROR : OUT OF CONTEXT
 contin;
      ^
 ************************************ 
*    return 2;
       LI      R8, 2
* 
* Local Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    buf      Array      Char   -80      1
*    t        Variable   Int    -82      0
       AI      R14, 80
       B       *R13
*}
       END
* 
*   13 source lines processed
* 
*   3  global symbols used
*   2  (max) local symbols used
* 
*   2  errors found
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    big      Array      Int    300     1
*    f        Function
*    grid     Array      Int    32      10
* 
* Macros
* 
*    Name     Definition 
* 
*             

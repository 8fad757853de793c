* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*f(s, t)
F
*char s[];
*int t[][5];
*{
*    return;
* 
* Local Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    s        Pointer    Char   4       1
*    t        Pointer    Int    2       5
       B       *R13
*}
       END
* 
*   6  source lines processed
* 
*   1  global symbols used
*   2  (max) local symbols used
* 
*   No errors found
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    f        Function
* 
* Macros
* 
*    Name     Definition 
* 
*             

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*int buf[SIZE];
BUF    BSS     40
*#ifdef DEBUG
*int debug;
DEBUG  BSS     2
*#endif
*int bad[x];
 ************************************ 
!! ERROR : NOT A CONSTANT
int bad[x];
        ^
 ************************************ 
BAD    BSS     2
       END
* 
*   5  source lines processed
* 
*   3  global symbols used
*   0  (max) local symbols used
* 
*   One error found
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    debug    Variable   Int    1       0
*    bad      Array      Int    1       1
*    buf      Array      Int    20      1
* 
* Macros
* 
*    Name     Definition 
* 
*    SIZE     20
*    DEBUG    1

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*int x;
X      BSS     2
*main()
       DEF MAIN
MAIN
*{
*x = 1}
       LI      R8, 1
       MOV     R8, @X
 ************************************ 
!! ERROR : MISSING ;
x = 1}
    ^
 ************************************ 
       B       *R13
       END
* 
*   4  source lines processed
* 
*   2  global symbols used
*   0  (max) local symbols used
* 
*   One error found
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    x        Variable   Int    1       0
*    main     Function
* 
* Macros
* 
*    Name     Definition 
* 
*             

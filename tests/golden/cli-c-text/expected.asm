* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*/* one program for every option */
*#define MAX 10
*int my_var;
MY#VAR BSS     2
*char msg[] = "hi";
MSG
       BYTE    104,105,0
       EVEN
*main()
       DEF MAIN
MAIN
*{
*  int i;
*  i = my_var + MAX;
       DECT    14
       MOV     14, 8
       BL      15
       MOV     @MY#VAR, 8
       BL      15
       LI      8, 10
       A       *14+, 8
       MOV     *14+, 9
       MOV     8, *9
*  return i;
       MOV     14, 8
       MOV     *8, 8
* 
* Local Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    i        Variable   Int    -2       0
       INCT    14
       B       *13
*}
       END
* 
*   10 source lines processed
* 
*   3  global symbols used
*   1  (max) local symbols used
* 
*   No errors found
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    msg      Array      Char   0       1
*    my_var   Variable   Int    1       0
*    main     Function
* 
* Macros
* 
*    Name     Definition 
* 
*    MAX      10

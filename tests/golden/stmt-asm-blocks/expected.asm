* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*#asm
       START   EQU  >A000
       DATA START
*#endasm
*main()
       DEF MAIN
MAIN
*{
*    int i;
*#asm
       DECT    R14
       LI   R0,5
       CLR  R1
*#endasm trailing text
*    i = 1;
       MOV     R14, R8
       BL      R15
       LI      R8, 1
       MOV     *R14+, R9
       MOV     R8, *R9
*}
       INCT    R14
       B       *R13
*#asm
       * between functions
*#endasm
       END
* 
*   17 source lines processed
* 
*   1  global symbols used
*   1  (max) local symbols used
* 
*   No errors found
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    main     Function
* 
* Macros
* 
*    Name     Definition 
* 
*             

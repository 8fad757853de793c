* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*/*
* * A program of 57 lines with four globals, at most two locals, one
* * macro and no errors: the C-text option ends the output with the
* * statistics, the global symbol table and the macro pool.
* * filler line 1
* * filler line 2
* * filler line 3
* * filler line 4
* * filler line 5
* * filler line 6
* * filler line 7
* * filler line 8
* * filler line 9
* * filler line 10
* * filler line 11
* * filler line 12
* * filler line 13
* * filler line 14
* * filler line 15
* * filler line 16
* * filler line 17
* * filler line 18
* * filler line 19
* * filler line 20
* * filler line 21
* * filler line 22
* * filler line 23
* * filler line 24
* * filler line 25
* * filler line 26
* * filler line 27
* * filler line 28
* * filler line 29
* * filler line 30
* * filler line 31
* * filler line 32
* * filler line 33
* * filler line 34
* * filler line 35
* * filler line 36
* * filler line 37
* * filler line 38
* * filler line 39
* * filler line 40
* */
*#define MAX 100
*
*char buf[80];   /* a line buffer */
BUF    BSS     80
       EVEN
*int count;      /* characters stored */
COUNT  BSS     2
*char *p;        /* the next free place */
P      DATA    0
       EVEN
*
*main()
       DEF MAIN
MAIN
*{
*    int i, j;
*    i = MAX;
       AI      R14, -4
       MOV     R14, R8
       INCT    R8
       BL      R15
       LI      R8, 100
       MOV     *R14+, R9
       MOV     R8, *R9
*    j = i;
       MOV     R14, R8
       BL      R15
       MOV     R14, R8
       AI      R8, 4
       MOV     *R8, R8
       MOV     *R14+, R9
       MOV     R8, *R9
*}
       AI      R14, 4
       B       *R13
       END
* 
*   57 source lines processed
* 
*   4  global symbols used
*   2  (max) local symbols used
* 
*   No errors found
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    count    Variable   Int    1       0
*    buf      Array      Char   80      1
*    p        Pointer    Char   0       0
*    main     Function
* 
* Macros
* 
*    Name     Definition 
* 
*    MAX      100

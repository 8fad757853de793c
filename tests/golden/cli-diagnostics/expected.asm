* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
A      BSS     2
 ************************************ 
!! ERROR : NOT A CONSTANT
int b[x];
      ^
 ************************************ 
B      BSS     2
 ************************************ 
!! ERROR : NOT A CONSTANT
 int c[y];
       ^
 ************************************ 
C      BSS     2
 ************************************ 
!! ERROR : ILLEGAL SIZE
int d[-1];
       ^
 ************************************ 
D      BSS     2
D1     BSS     2
 ************************************ 
!! ERROR : NOT A CONSTANT
int d2[q];
       ^
 ************************************ 
D2     BSS     2
 ************************************ 
!! ERROR : ILLEGAL SIZE
int d3[-2];
        ^
 ************************************ 
D3     BSS     4
 ************************************ 
!! ERROR : NOT A CONSTANT
int d5[s];
       ^
 ************************************ 
D5     BSS     2
 ************************************ 
!! ERROR : NOT A CONSTANT
int e[w];
      ^
 ************************************ 
E      BSS     2
V1     BSS     2
V2     BSS     2
V3     BSS     2
V4     BSS     2
V5     BSS     2
V6     BSS     2
V7     BSS     2
V8     BSS     2
V9     BSS     2
V10    BSS     2
V11    BSS     2
V12    BSS     2
V13    BSS     2
V14    BSS     2
V15    BSS     2
V16    BSS     2
 ************************************ 
!! ERROR : NOT A CONSTANT
 w[t];
   ^
 ************************************ 
W      BSS     2
 ************************************ 
!! ERROR : DIMENSION NEEDED
int g[2][];
         ^
 ************************************ 
G      BSS     4
 ************************************ 
!! ERROR : NO MATCHING #if...
#endif
     ^
 ************************************ 
       DEF MAIN
MAIN
       DECT    14
       MOV     14, 8
       BL      15
       LI      8, 1
       BL      15
 ************************************ 
!! ERROR : BAD EXPRESSION
 ;
^
 ************************************ 
       S       8, 8
       A       *14+, 8
       MOV     *14+, 9
       MOV     8, *9
 ************************************ 
!! ERROR : MISSING ;
}
^
 ************************************ 
       INCT    14
       B       *13
       END

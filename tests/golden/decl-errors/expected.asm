* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
DUP    BSS     2
 ************************************ 
!! ERROR : ALREADY IN USE
char dup;
       ^
 ************************************ 
DUP    BSS     1
       EVEN
 ************************************ 
!! ERROR : ILLEGAL NAME
int 5x;
   ^
 ************************************ 
DUP    BSS     2
 ************************************ 
!! ERROR : NOT A CONSTANT
int nc[k];
       ^
 ************************************ 
NC     BSS     2
 ************************************ 
!! ERROR : ILLEGAL SIZE
int neg[-3];
         ^
 ************************************ 
NEG    BSS     6
 ************************************ 
!! ERROR : DIMENSION NEEDED
int dn[2][];
          ^
 ************************************ 
DN     BSS     4
 ************************************ 
!! ERROR : MISSING ]
int mb[3;
       ^
 ************************************ 
MB     BSS     6
MC
 ************************************ 
!! ERROR : MISSING }
int mc[3] = {1, 2;
                ^
 ************************************ 
       DATA    1,2
       BSS     2
MS
 ************************************ 
!! ERROR : MUST BE PTR OR ARRAY
int ms = "str";
             ^
 ************************************ 
       DATA    115,114
IP
 ************************************ 
!! ERROR : CAN'T BE PTR
int *ip = 5;
          ^
 ************************************ 
       DATA    5
NK
 ************************************ 
!! ERROR : NOT A CONSTANT
int nk = k;
         ^
 ************************************ 
       BSS     2
NOSEMI BSS     2
 ************************************ 
!! ERROR : MISSING ;
int after;
^
 ************************************ 
AFTER  BSS     2
       REF     Y
 ************************************ 
!! ERROR : MISSING ;
extern int y = 1;
            ^
 ************************************ 
       END

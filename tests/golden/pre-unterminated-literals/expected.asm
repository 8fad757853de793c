* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
 ************************************ 
!! ERROR : MISSING "
char s[] = "ab
             ^
 ************************************ 
S
       BYTE    97,98,0
       EVEN
 ************************************ 
!! ERROR : MISSING '
int c = 'x
         ^
 ************************************ 
C
       DATA    120
       DEF MAIN
MAIN
 ************************************ 
!! ERROR : MISSING "
    puts("hi
           ^
 ************************************ 
       LI      R8, C$3
       BL      R15
       BL      *R12
       DATA    PUTS
       INCT    R14
       B       *R13
C$3    BYTE    104,105,0
       EVEN
       END

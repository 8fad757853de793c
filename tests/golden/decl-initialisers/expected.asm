* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
X
       DATA    5
NEG
       DATA    -7
HX
       DATA    31
CH
       BYTE    97
       EVEN
ESC
       BYTE    10
       EVEN
A
       DATA    1,2
       BSS     6
V
       DATA    1,-2,3
BIG
       DATA    1,2,3,4,5,6,7,8
       DATA    9
S
       BYTE    104,105,0
       BSS     7
       EVEN
US
       BYTE    97,98,99,0
       EVEN
CL
       BYTE    65,66,67
       EVEN
SP
       DATA    C$12
C$12
       BYTE    120,121,0
       EVEN
NAMES
       DATA    C$13
       DATA    C$13+3
       BSS     2
C$13
       BYTE    97,98,0,99,100,0
       EVEN
NU
       DATA    C$14
       DATA    C$14+2
C$14
       BYTE    112,0,113,0
       EVEN
M
       DATA    1,2,3,4
TIGHT
       BYTE    97,98,99,0
       EVEN
ML
       DATA    7,8
       BSS     2
CB
       BYTE    1,2,3,4,5,6,7,8,9,10,11,12
       BYTE    13
       EVEN
       END

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
P1     BSS     2
A1     BSS     2
B1     BSS     2
 ************************************ 
!! ERROR : BAD FILENAME
#includ c.h
       ^
 ************************************ 
B2     BSS     2
A2     BSS     2
P2     BSS     2
       END

* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
       DEF MAIN
MAIN
C$2
C$4
C$6
C$8
C$10
C$12
C$14
C$16
C$18
C$20
C$22
C$24
C$26
C$28
C$30
C$32
C$34
C$36
C$38
 ************************************ 
!! ERROR : TABLE OVERFLOW
while(1)
    ^
 ************************************ 
C$40
       B       @C$39
       B       @C$40
C$41
       B       @C$37
       B       @C$38
C$39
       B       @C$36
C$37
       B       @C$34
C$35
       B       @C$32
C$33
       B       @C$30
C$31
       B       @C$28
C$29
       B       @C$26
C$27
       B       @C$24
C$25
       B       @C$22
C$23
       B       @C$20
C$21
       B       @C$18
C$19
       B       @C$16
C$17
       B       @C$14
C$15
       B       @C$12
C$13
       B       @C$10
C$11
       B       @C$8
C$9
       B       @C$6
C$7
       B       @C$4
C$5
       B       @C$2
C$3
       B       *R13
       END

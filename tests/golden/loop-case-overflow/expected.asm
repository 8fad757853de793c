* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
K      BSS     2
       DEF MAIN
MAIN
       MOV     @K, R8
       B       @C$4
C$5
C$6
C$7
C$8
C$9
C$10
C$11
C$12
C$13
C$14
C$15
C$16
C$17
C$18
C$19
C$20
C$21
C$22
C$23
C$24
C$25
C$26
C$27
C$28
C$29
C$30
C$31
C$32
C$33
C$34
       MOV     @K, R8
       B       @C$37
C$38
C$39
C$40
C$41
C$42
C$43
C$44
C$45
C$46
C$47
C$48
C$49
C$50
C$51
C$52
C$53
C$54
C$55
C$56
C$57
C$58
C$59
C$60
C$61
C$62
C$63
C$64
C$65
C$66
C$67
 ************************************ 
!! ERROR : TABLE OVERFLOW
 case x:
    ^
 ************************************ 
C$68
       B       @C$36
C$37
       BL      @C$SWCH
       DATA    C$38,31
       DATA    C$39,32
       DATA    C$40,33
       DATA    C$41,34
       DATA    C$42,35
       DATA    C$43,36
       DATA    C$44,37
       DATA    C$45,38
       DATA    C$46,39
       DATA    C$47,40
       DATA    C$48,41
       DATA    C$49,42
       DATA    C$50,43
       DATA    C$51,44
       DATA    C$52,45
       DATA    C$53,46
       DATA    C$54,47
       DATA    C$55,48
       DATA    C$56,49
       DATA    C$57,50
       DATA    C$58,51
       DATA    C$59,52
       DATA    C$60,53
       DATA    C$61,54
       DATA    C$62,55
       DATA    C$63,56
       DATA    C$64,57
       DATA    C$65,58
       DATA    C$66,59
       DATA    C$67,60
       DATA    0
C$36
C$69
       B       @C$3
C$4
       BL      @C$SWCH
       DATA    C$5,1
       DATA    C$6,2
       DATA    C$7,3
       DATA    C$8,4
       DATA    C$9,5
       DATA    C$10,6
       DATA    C$11,7
       DATA    C$12,8
       DATA    C$13,9
       DATA    C$14,10
       DATA    C$15,11
       DATA    C$16,12
       DATA    C$17,13
       DATA    C$18,14
       DATA    C$19,15
       DATA    C$20,16
       DATA    C$21,17
       DATA    C$22,18
       DATA    C$23,19
       DATA    C$24,20
       DATA    C$25,21
       DATA    C$26,22
       DATA    C$27,23
       DATA    C$28,24
       DATA    C$29,25
       DATA    C$30,26
       DATA    C$31,27
       DATA    C$32,28
       DATA    C$33,29
       DATA    C$34,30
       DATA    C$69,99
       DATA    0
C$3
       B       *R13
       END

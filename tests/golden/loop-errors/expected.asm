* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
K      BSS     2
       DEF MAIN
MAIN
 ************************************ 
!! ERROR : OUT OF CONTEXT
 break;
     ^
 ************************************ 
 ************************************ 
!! ERROR : OUT OF CONTEXT
 contin;
      ^
 ************************************ 
 ************************************ 
!! ERROR : OUT OF CONTEXT
 case 3:
    ^
 ************************************ 
C$2
 ************************************ 
!! ERROR : OUT OF CONTEXT
 defaul:
      ^
 ************************************ 
C$3
       MOV     @K, R8
       B       @C$6
 ************************************ 
!! ERROR : OUT OF CONTEXT
 int bad;
   ^
 ************************************ 
       DECT    R14
C$7
 ************************************ 
!! ERROR : NOT A CONSTANT
 case k:
      ^
 ************************************ 
 ************************************ 
!! ERROR : OUT OF CONTEXT
 contin;
      ^
 ************************************ 
C$8
 ************************************ 
!! ERROR : ALREADY IN USE
 defaul: ;
      ^
 ************************************ 
C$9
C$10
 ************************************ 
!! ERROR : MISSING :
 case 4;
      ^
 ************************************ 
       INCT    R14
       B       @C$5
C$6
       BL      @C$SWCH
       DATA    C$7,0
       DATA    C$10,4
       DATA    0
       B       @C$9
C$5
C$13
 ************************************ 
!! ERROR : MISSING while
 do ; (k);
     ^
 ************************************ 
C$11
       MOV     @K, R8
       JNE     $ + 6
       B       @C$12
       B       @C$13
C$12
       B       *R13
       END

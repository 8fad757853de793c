* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
A      BSS     2
B      BSS     2
       DEF MAIN
MAIN
       LI      8, 1
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
 ************************************ 
!! ERROR : LINE TOO LONG
= a + 1; a = a + 1; a = a + 1; a = a + 1; a = a + 1; a = a + 1; a = a + 1; a = 
                                                                              ^
 ************************************ 
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
 ************************************ 
!! ERROR : LINE TOO LONG
a + 1; a = a + 1; a = a + 1; a = a + 1; a = a + 1; a = a + 1; a = a + 1; a = a 
                                                                              ^
 ************************************ 
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
 ************************************ 
!! ERROR : LINE TOO LONG
+ 1; a = a + 1; a = a + 1; a = a + 1; a = a + 1; a = a + 1; a = a + 1; a = a + 
                                                                              ^
 ************************************ 
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
 ************************************ 
!! ERROR : LINE TOO LONG
1; a = a + 1; a = a + 1; a = a + 1; a = a + 1; a = a + 1; a = a + 1; a = a + 1;
                                                                              ^
 ************************************ 
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       MOV     @A, 8
       BL      15
       LI      8, 1
       A       *14+, 8
       MOV     8, @A
       B       *13
       END

/* Declares a, then goes over to assembly that copies R1 to R2. */
int a;
#asm
    MOV R1,R2
  
LAST  END

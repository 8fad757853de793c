/* #asm blocks: instructions written into a function body, working on the
   primary register R8, on the arguments through the stack pointer R14,
   and on R0..R6, which compiled code leaves to them. */
#include "check.h"

int g;

get42()
{
#asm
    LI   R8,42
#endasm
}

twice(x)
int x;
{
#asm
    MOV  @2(R14),R8
    A    R8,R8
#endasm
}

swapb(x)
int x;
{
    x;
#asm
    SWPB R8
#endasm
}

main()
{
    int a;
    check(1, get42(), 42);
    check(2, twice(21), 42);
    check(3, twice(-7), -14);
    check(4, swapb(0x1234), 0x3412);
    g = 5;
#asm
    MOV  @G,R0
    SLA  R0,2
    MOV  R0,@G
#endasm
    check(5, g, 20);
    a = 1;
#asm
    CLR  R8
    INC  R8
#endasm
    check(6, a, 1);
    return report();
}

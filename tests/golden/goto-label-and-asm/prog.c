/* f jumps back to its label without end; g loads 5 into R0 by hand-written assembly. */
f()
{
loop:
    goto loop;
}
#asm
ANSWER DATA 42
#endasm
g()
{
#asm
    LI   R0,5
#endasm
}

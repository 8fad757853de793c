/*
 * Assembly stands outside functions as well as inside main, where it loads R0 and clears R1 before
 * i is set.
 */
#asm
START   EQU  >A000
        DATA START
#endasm
main()
{
    int i;
#asm
    LI   R0,5

    CLR  R1
#endasm trailing text
    i = 1;
}
#asm
* between functions
#endasm

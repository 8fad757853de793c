%
/* assembly text */
#asm
       LI   R0, 1
* a comment line
#endasm
main()
{
    /* The second assembly block falls inside a function, before its first statement. */
    int x;
#asm
       MOV  R8, R9
#endasm
    x = 1;
}

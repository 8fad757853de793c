/* A function with an #asm block, and one with an error, are written as
   they are without -O; the error report is the same. */
int g;

hand()
{
    g = g + 1;
#asm
       MOV  @G,R8
#endasm
}

bad()
{
    g = g + ;
}

main()
{
    return 0;
}

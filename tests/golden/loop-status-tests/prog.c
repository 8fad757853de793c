/* The first loop leaves n at -1; if f leaves n alone, ++n then gives 0 and the last f() is
   skipped. */
int n;
main()
{
    while (n--)
        ;
    do ; while (f());
    for (; ++n; )
        ;
    if (n++ && f())
        ;
}

/* The first while (1) leaves by its break, the next repeats for good, and while (n) counts n down
   to zero. */
int n;
main()
{
    while (1) {
        break;
    }
    while(1)
        n = 0;
    while ( 1 )
        n = 1;
    while (n)
        n = n - 1;
}

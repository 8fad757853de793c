/* Tries do and for loops with parts left out; a for without a condition ends only by its break. */
int i, n;
main()
{
    do
        n = n + 1;
    while (n < 10);
    do {
        /* In a do loop, continue goes to the test of i at the bottom, not to the top. */
        if (n) continue;
        break;
    } while (i);
    /* Runs for i = 0, 1, 2, leaving n at 2 and i at 3. */
    for (i = 0; i < 3; i++)
        n = i;
    for (;;)
        break;
    for (i = 1; ; )
        break;
    for ( ; i; )
        i = 0;
    for ( ; ; i--)
        break;
}

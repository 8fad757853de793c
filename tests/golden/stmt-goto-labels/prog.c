/* Jumps take the place of loops in main, and goto inner enters a nested block from outside it. */
int n;
main()
{
top:
    n = n - 1;
    if (n)
        goto top;
    else
        goto done;
    {
    inner:
        n = 0;
    }
    goto inner;
done:
top:
    n = 2;
    goto top;
}

/* Comparisons in conditions as compares and conditional jumps, signed for
   ints and unsigned for pointers; && || and ! as jumps. */
int n;
char *p, *q;

main()
{
    if (n < 10)
        n = 1;
    if (n >= 3 && n != 7)
        n = 2;
    if (n == 0 || !n)
        n = 3;
    if (p < q)
        n = 4;
    while (n > 0)
        n--;
    return n;
}

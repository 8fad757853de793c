/* The first 16 Fibonacci numbers computed into a global array, each the
   sum of the two before it. */
int result[16];

main()
{
    int i;
    result[0] = 0;
    result[1] = 1;
    for (i = 2; i < 16; i++)
        result[i] = result[i - 1] + result[i - 2];
    if (result[15] != 610 || result[10] != 55)
        return 1;
    return 0;
}

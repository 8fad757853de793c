/* Loops with their test at the bottom and the increment after the body,
   and conditions of && and || taken by jumps, not made into values. */
int n, k, r[10];

main()
{
    int i;
    for (i = 0; i < 10; i++)
        r[i] = i;
    while (n < 5 && r[n] != 7)
        n++;
    if (n == 3 || k > 2)
        return 1;
    return n;
}

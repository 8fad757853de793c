/* A generated program. */
int g0, g1, g2;
char c0, c1;
int ga[8];
char ca[8];
int *gp;
char *cp;
pnum(n)
int n;
{
    if (n < 0) {
        putchar('-');
        /* In 16 bits -32768 has no positive counterpart, so its digits are written one by one. */
        if (n == -32768) {
            putchar('3'); putchar('2'); putchar('7');
            putchar('6'); putchar('8');
            return;
        }
        n = -n;
    }
    if (n >= 10)
        pnum(n / 10);
    putchar(n % 10 + '0');
}
show(n)
int n;
{
    pnum(n);
    putchar(10);
}
rec(n, m)
int n, m;
{
    if (n <= 0)
        return m;
    /* The call comes before the subtraction, so each level's n is held until the inner call
       returns: rec(1, 5) is rec(0, 16) - 1 = 15. */
    return rec(n - 1, m * 3 + n) - n;
}
f0(a, b)
int a;
char b;
{
    int l0, l1, l2, i, j;
    char k0;
    int la[4];
    int *lp;
    char *cp;
    l0 = a; l1 = b; l2 = 4; k0 = -5186;
    i = 0; j = 0;
    la[0] = a; la[1] = b; la[2] = 1; la[3] = -18842;
    lp = ga;
    cp = ca;
    (~-14918 < !la[ga[2 & 7] & 3]);
    c0 = ~4;
    /* Comes to 0: the || gives 1, -(8) % 1 is 0, and !c0 is 0 because c0 was just set to -5. */
    return ((-(8) % (((ga[19186 & 7] || -32768)) | 1)) ^ !c0);
}
f1(a, b)
int a, b;
{
    int l0, l1, l2, i, j;
    char k0;
    int la[4];
    int *lp;
    char *cp;
    l0 = a; l1 = b; l2 = -1; k0 = 32464;
    i = 0; j = 0;
    la[0] = a; la[1] = b; la[2] = 15; la[3] = 256;
    lp = la;
    cp = ca;
    show(((l1 == *cp) << -17740));
    for (i = 0; i < 3; i++)
    {
        j = 4;
        while (j > 0)
        {
            /* Counted down before use, so the body sees j as 3, 2, 1 and 0. */
            j--;
            g2 = !b;
            if ((la[-1 & 3] / ((k0) | 1)) > l1)
            return c1;
            *cp = ((lp + (c0 & 1)) >= (lp + ((g1 = -2148) & 1)));
        }
        /* The divisor (4) | 1 is 5. */
        g0 = (l1 ^ (l0 % ((4) | 1)));
    }
    i = 2;
    while (i > 0)
    {
        i--;
        *lp = !ga[(i < k0) & 7];
    }
    show(((l2 | l0) % ((ga[cp[cp[11967 & 3] & 3] & 7]) | 1)));
    /* The -1 is nonzero, so the test holds whatever the comparison gives. */
    if ((((lp + (b & 1)) < (lp + (ga[*cp & 7] & 1))) > (g1 * -1)) || -1)
    return ((lp[g2 & 3] % ((l1) | 1)) / ((-(g1)) | 1));
    return !cp[((la[g1 & 3] = 13502) % ((*cp) | 1)) & 3];
}
main()
{
    int l0, l1, l2, i, j;
    char k0;
    int la[4];
    int *lp;
    char *cp;
    l0 = 27911; l1 = -24499; l2 = 0;
    k0 = 7; i = 0; j = 0;
    la[0] = 1; la[1] = 2; la[2] = 3; la[3] = 4;
    lp = la; cp = ca; gp = ga;
    g0 = 12028; g1 = 31485; c0 = 0;
    ga[0] = -14560;
    ga[1] = 256;
    ga[2] = -2;
    ga[3] = -2;
    ga[4] = 20032;
    ga[5] = 7;
    ga[6] = 1;
    ga[7] = -2605;
    /* c0 is 0 here, so l2 stays 0 and k0 is not decremented. */
    if (c0)
    {
        l2 = --k0;
    }
    k0 = 1;
    g1 = 24178;
    show(l0);
    show(l1);
    show(l2);
    show(k0);
    show(g0);
    show(g1);
    show(g2);
    show(c0);
    show(c1);
    for (i = 0; i < 8; i++) {
    show(ga[i]);
    show(ca[i]);
    }
    for (i = 0; i < 4; i++)
    show(la[i]);
    /* With g0 12028 and l0 27911 the low seven bits differ to give status 123. */
    return (g0 ^ l0) & 127;
}

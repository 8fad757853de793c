/* One-dimensional arrays of ints and chars, global and local, indexed by
   constants, variables and expressions, and passed to functions. */
#include "check.h"

int ga[8];
char gc[8];

sum(v, n)
int v[];
int n;
{
    int s, i;
    s = 0;
    for (i = 0; i < n; i++)
        s = s + v[i];
    return s;
}

csum(v, n)
char *v;
int n;
{
    int s;
    s = 0;
    while (n--)
        s = s + *v++;
    return s;
}

main()
{
    int la[5], i;
    char lc[5];
    for (i = 0; i < 8; i++) {
        ga[i] = i * i;
        gc[i] = 200 + i;
    }
    check(1, ga[3], 9);
    check(2, ga[7], 49);
    check(3, gc[0], 200);
    check(4, gc[7], 207);
    check(5, sum(ga, 8), 140);
    check(6, csum(gc, 8), 1628);
    for (i = 0; i < 5; i++) {
        la[i] = -i;
        lc[i] = 'a' + i;
    }
    check(7, la[4], -4);
    check(8, lc[2], 'c');
    check(9, sum(la, 5), -10);
    check(10, csum(lc, 5), 495);
    i = 2;
    check(11, la[i + 1], -3);
    check(12, ga[ga[2]], 16);
    la[0] = 100;
    la[la[0] / 50] = 7;
    check(13, la[2], 7);
    /* Neighbours are untouched by a store. */
    lc[1] = 0;
    check(14, lc[0], 'a');
    check(15, lc[2], 'c');
    check(16, ga[8 - 1] - ga[0], 49);
    return report();
}

/* Pointer comparisons are unsigned: an address above >8000 is greater
   than one below it, although as an int it is negative. */
#include "check.h"

int arr[4];

/* Every unsigned relation as a value and as a condition, one bit each. */
urel(p, q)
char *p, *q;
{
    int r;
    r = (p < q) + (p <= q) * 2 + (p > q) * 4 + (p >= q) * 8;
    if (p < q) r = r + 16;
    if (p <= q) r = r + 32;
    if (p > q) r = r + 64;
    if (p >= q) r = r + 128;
    return r;
}

main()
{
    int *p, *q;
    char *s, *t;
    p = 0x7000;
    q = 0x9000;
    check(1, p < q, 1);
    check(2, p > q, 0);
    check(3, q >= p, 1);
    check(4, q <= p, 0);
    s = 0xFFFE;
    t = 2;
    check(5, t < s, 1);
    check(6, s > t, 1);
    check(7, s == t, 0);
    check(8, s != t, 1);
    p = &arr[1];
    q = &arr[3];
    check(9, p < q, 1);
    check(10, q - p, 2);
    check(11, p == &arr[1], 1);
    if (q > p)
        ;
    else
        check(12, 1, 0);
    check(14, urel(1, 0xFFFF), 1 + 2 + 16 + 32);
    check(15, urel(0xFFFF, 1), 4 + 8 + 64 + 128);
    check(16, urel(0x8000, 0x8000), 2 + 8 + 32 + 128);
    check(17, urel(0x7FFF, 0x8000), 1 + 2 + 16 + 32);
    check(18, urel(0, 0), 2 + 8 + 32 + 128);
    /* The same values compared as ints are signed. */
    check(13, 0x7000 < 0x9000, 0);
    return report();
}

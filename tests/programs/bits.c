/* Bit manipulation with shifts and masks: counting set bits, reversing
   the bits of a word, and testing single bits. */
#include "check.h"

popcnt(x)
int x;
{
    int n, i;
    n = 0;
    for (i = 0; i < 16; i++) {
        if (x & 1)
            n++;
        x = x >> 1;
    }
    return n;
}

rev(x)
int x;
{
    int r, i;
    r = 0;
    for (i = 0; i < 16; i++) {
        r = (r << 1) | (x & 1);
        x = x >> 1;
    }
    return r;
}

bit(x, n)
int x, n;
{
    return (x >> n) & 1;
}

main()
{
    check(1, popcnt(0), 0);
    check(2, popcnt(-1), 16);
    check(3, popcnt(0x8001), 2);
    check(4, popcnt(0x5555), 8);
    check(5, rev(1), -32768);
    check(6, rev(0x8000), 1);
    check(7, rev(0x00FF), 0xFF00);
    check(8, rev(rev(0x1234)), 0x1234);
    check(9, bit(0x8000, 15), 1);
    check(10, bit(0x8000, 14), 0);
    check(11, bit(5, 2), 1);
    return report();
}

/* Shifts: << and >> by every interesting count. >> is arithmetic; a count
   of 16 or more, or a negative count (taken as unsigned), gives 0 for <<
   and 0 or -1 (the sign) for >>. */
#include "check.h"

main()
{
    int x, n, neg;
    x = 1;
    neg = -32768;
    check(1, x << 0, 1);
    check(2, x << 1, 2);
    check(3, x << 15, -32768);
    check(4, x << 16, 0);
    check(5, x << 17, 0);
    check(6, neg >> 0, -32768);
    check(7, neg >> 1, -16384);
    check(8, neg >> 15, -1);
    check(9, neg >> 16, -1);
    check(10, 16384 >> 14, 1);
    check(11, 16384 >> 15, 0);
    check(12, 16384 >> 20, 0);
    check(13, -1 >> 3, -1);
    check(14, -16 >> 2, -4);
    check(15, -17 >> 2, -5);
    check(16, 0x1234 << 4, 0x2340);
    check(17, 0x1234 >> 4, 0x0123);
    n = -1;
    check(18, x << n, 0);
    check(19, neg >> n, -1);
    check(20, 100 >> n, 0);
    n = 3;
    check(21, 5 << n, 40);
    check(22, -40 >> n, -5);
    /* A shift result is tested directly through the status bits. */
    if (x << 16)
        check(23, 1, 0);
    if (x << 15)
        ;
    else
        check(24, 1, 0);
    if (1 >> 1)
        check(25, 1, 0);
    check(26, 3 << 2 + 1, 24);
    return report();
}

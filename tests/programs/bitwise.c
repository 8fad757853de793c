/* The bitwise operators and complement on 16-bit words. */
#include "check.h"

main()
{
    int a, b;
    a = 0x5A5A;
    b = 0x0FF0;
    check(1, a & b, 0x0A50);
    check(2, a | b, 0x5FFA);
    check(3, a ^ b, 0x55AA);
    check(4, ~a, 0xA5A5);
    check(5, ~0, -1);
    check(6, a & ~b, 0x500A);
    check(7, -1 & 0x8000, -32768);
    check(8, a ^ a, 0);
    check(9, a | 0, a);
    check(10, (a & 0xFF) | (b & 0xFF00), 0x0F5A);
    /* & binds before ^, and ^ before |: 3 & 4 is 0, 2 ^ 0 is 2, 1 | 2 is 3. */
    check(11, 1 | 2 ^ 3 & 4, 3);
    /* == binds before &, so this is 6 & 1, which is 0. */
    check(12, 6 & 3 == 3, 0);
    /* Bit 15 of 0x5A5A is clear and bit 1 is set, so checks 13 and 14 run, and fail, only when a
       condition goes wrong. */
    if (a & 0x8000)
        check(13, 1, 0);
    if (a & 2)
        ;
    else
        check(14, 1, 0);
    return report();
}

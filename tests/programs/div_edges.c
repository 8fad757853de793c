/* Division edge cases: the most negative number, division by one and
   minus one, small by large, and the status bits after C$DIV and C$REM
   (a quotient or remainder used directly as a condition). */
#include "check.h"

int m, one, mone;

main()
{
    int a, b, n;
    m = -32768;
    one = 1;
    mone = -1;
    check(1, m / mone, -32768);
    check(2, m % mone, 0);
    check(3, m / one, -32768);
    check(4, m % one, 0);
    check(5, m / 2, -16384);
    check(6, m % 3, -2);
    check(7, m / 32767, -1);
    check(8, m % 32767, -1);
    check(9, 32767 / m, 0);
    check(10, 32767 % m, 32767);
    check(11, m / m, 1);
    check(12, 5 / mone, -5);
    check(13, 3 / 4, 0);
    check(14, -3 / 4, 0);
    check(15, -3 % 4, -3);
    /* The identity holds for a spread of values. */
    n = 0;
    for (a = -300; a <= 300; a = a + 37)
        for (b = -11; b <= 11; b++)
            if (b != 0)
                if ((a / b) * b + a % b != a)
                    n++;
    check(16, n, 0);
    /* Status bits after the routines, used without a test instruction. */
    a = 3;
    b = 5;
    if (a / b)
        check(17, 1, 0);
    if (b / a)
        ;
    else
        check(18, 1, 0);
    if (b % 5)
        check(19, 1, 0);
    if (-6 / 5)
        ;
    else
        check(20, 1, 0);
    check(21, !(b / a), 0);
    return report();
}

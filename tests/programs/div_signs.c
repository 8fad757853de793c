/* Signed division and remainder for every combination of signs:
   quotients truncate towards zero, remainders take the dividend's sign. */
#include "check.h"

int cases[] = {
    7, 2, 3, 1,
    -7, 2, -3, -1,
    7, -2, -3, 1,
    -7, -2, 3, -1,
    6, 3, 2, 0,
    -6, 3, -2, 0,
    6, -3, -2, 0,
    -6, -3, 2, 0,
    1, 7, 0, 1,
    -1, 7, 0, -1,
    1, -7, 0, 1,
    -1, -7, 0, -1,
    0, 5, 0, 0,
    0, -5, 0, 0,
    32767, 10, 3276, 7,
    -32767, 10, -3276, -7,
    12345, -100, -123, 45,
    -12345, -100, 123, -45
};

main()
{
    int i, a, b;
    for (i = 0; i < 18; i++) {
        a = cases[i * 4];
        b = cases[i * 4 + 1];
        check(i * 10 + 1, a / b, cases[i * 4 + 2]);
        check(i * 10 + 2, a % b, cases[i * 4 + 3]);
        check(i * 10 + 3, (a / b) * b + a % b, a);
    }
    return report();
}

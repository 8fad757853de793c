/* Euclid's algorithm by remainder and by subtraction, and the least common
   multiple, over a table of pairs. */
#include "check.h"

gcd(a, b)
int a, b;
{
    int t;
    while (b) {
        t = a % b;
        a = b;
        b = t;
    }
    return a;
}

gcdsub(a, b)
int a, b;
{
    while (a != b)
        if (a > b)
            a = a - b;
        else
            b = b - a;
    return a;
}

lcm(a, b)
int a, b;
{
    return a / gcd(a, b) * b;
}

int pairs[] = {12, 18, 6, 17, 5, 1, 1071, 462, 21, 100, 75, 25, 32767, 7, 7};

main()
{
    int i;
    for (i = 0; i < 5; i++) {
        check(i * 3 + 1, gcd(pairs[i * 3], pairs[i * 3 + 1]), pairs[i * 3 + 2]);
        check(i * 3 + 2, gcdsub(pairs[i * 3], pairs[i * 3 + 1]), pairs[i * 3 + 2]);
    }
    check(20, lcm(4, 6), 12);
    check(21, lcm(21, 6), 42);
    check(22, gcd(-12, 18) * gcd(-12, 18), 36);
    return report();
}

/* The conditional operator: choosing values, nested, with side effects
   only in the chosen branch, and as a parenthesised argument. */
#include "check.h"

int n;

bump(v)
int v;
{
    n++;
    return v;
}

max(a, b)
int a, b;
{
    return a > b ? a : b;
}

sign(x)
int x;
{
    return x < 0 ? -1 : x > 0 ? 1 : 0;
}

main()
{
    int a;
    check(1, max(3, 9), 9);
    check(2, max(-3, -9), -3);
    check(3, sign(-50), -1);
    check(4, sign(0), 0);
    check(5, sign(7), 1);
    n = 0;
    a = 1 ? bump(5) : bump(6);
    check(6, a, 5);
    check(7, n, 1);
    a = 0 ? bump(5) : bump(6);
    check(8, a, 6);
    check(9, n, 2);
    check(10, (a == 6 ? 100 : 200), 100);
    a = (a ? 'y' : 'n');
    check(11, a, 'y');
    return report();
}

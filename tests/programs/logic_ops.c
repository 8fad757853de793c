/* || and && short-circuit: the right operand runs only when needed. The
   value of a chain that holds is R15's, the push instruction, >064E;
   one that fails gives 0. */
#include "check.h"

int calls;

hit(v)
int v;
{
    calls++;
    return v;
}

main()
{
    int a, b, r;
    calls = 0;
    check(1, hit(1) || hit(1), 0x064E);
    check(2, calls, 1);
    calls = 0;
    check(3, hit(0) || hit(0), 0);
    check(4, calls, 2);
    calls = 0;
    check(5, hit(0) && hit(1), 0);
    check(6, calls, 1);
    calls = 0;
    check(7, hit(2) && hit(3), 0x064E);
    check(8, calls, 2);
    calls = 0;
    r = hit(0) || hit(0) || hit(5);
    check(9, r != 0, 1);
    check(10, calls, 3);
    calls = 0;
    r = hit(1) && hit(0) && hit(1);
    check(11, r, 0);
    check(12, calls, 2);
    a = 3;
    b = 0;
    check(13, a || b && 0, 0x064E);
    check(14, (a || b) && b, 0);
    check(15, !a, 0);
    check(16, !b, 1);
    check(17, !!a, 1);
    if (a && !b)
        ;
    else
        check(18, 1, 0);
    if (b || a > 5)
        check(19, 1, 0);
    calls = 0;
    if (hit(0) && hit(1))
        check(20, 1, 0);
    check(21, calls, 1);
    return report();
}

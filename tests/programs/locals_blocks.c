/* Locals in nested blocks: each block's locals lie below the enclosing
   ones and are released at its end, also when a loop runs the block many
   times or leaves it with break or continue. */
#include "check.h"

depth()
{
    int probe;
    return &probe;
}

main()
{
    int a, base, i;
    a = 1;
    base = depth();
    {
        int b;
        b = 2;
        {
            int c[3];
            char d;
            c[0] = 3;
            c[2] = 5;
            d = 4;
            check(1, a + b + c[0] + d + c[2], 15);
        }
        check(2, b, 2);
        check(3, depth() < base, 1);
    }
    for (i = 0; i < 100; i++) {
        int e;
        e = i;
        if (e == 50)
            break;
        {
            int f;
            f = e * 2;
            if (f > 10)
                continue;
        }
    }
    check(4, i, 50);
    /* The stack is back where it was after all those blocks. */
    check(5, depth(), base);
    check(6, a, 1);
    return report();
}

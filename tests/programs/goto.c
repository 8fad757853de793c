/* goto forwards and backwards, a loop built from goto, and a jump out of
   nested loops. */
#include "check.h"

main()
{
    int i, j, n;
    n = 0;
    i = 0;
again:
    n = n + i;
    i++;
    if (i < 5)
        goto again;
    check(1, n, 10);
    goto skip;
    n = 99;
skip:
    check(2, n, 10);
    for (i = 0; i < 10; i++)
        for (j = 0; j < 10; j++)
            if (i * j == 12)
                goto found;
found:
    check(3, i, 2);
    check(4, j, 6);
    return report();
}

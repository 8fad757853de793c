/* while, do-while and for loops, with break and continue in each, nested
   loops where break leaves only the inner one, and loops that never run. */
#include "check.h"

main()
{
    int i, j, n, s;
    /* while */
    i = 0;
    s = 0;
    while (i < 10) {
        i++;
        if (i == 3)
            continue;
        if (i == 8)
            break;
        s = s + i;
    }
    check(1, s, 1 + 2 + 4 + 5 + 6 + 7);
    check(2, i, 8);
    /* do-while runs at least once */
    n = 0;
    do
        n++;
    while (n < 0);
    check(3, n, 1);
    i = 0;
    s = 0;
    do {
        i++;
        if (i % 2)
            continue;
        s = s + i;
    } while (i < 10);
    check(4, s, 30);
    /* for with continue runs the step */
    s = 0;
    for (i = 0; i < 10; i++) {
        if (i % 3 == 0)
            continue;
        s = s + i;
    }
    check(5, s, 27);
    check(6, i, 10);
    /* for (;;) left by break */
    n = 0;
    for (;;) {
        if (++n == 5)
            break;
    }
    check(7, n, 5);
    /* while (1) left by break */
    n = 0;
    while (1) {
        n = n + 2;
        if (n > 7)
            break;
    }
    check(8, n, 8);
    /* break leaves the inner loop only */
    s = 0;
    for (i = 0; i < 4; i++)
        for (j = 0; j < 100; j++) {
            if (j == i)
                break;
            s++;
        }
    check(9, s, 0 + 1 + 2 + 3);
    /* loops whose condition fails at once */
    n = 0;
    while (n > 0)
        n = 99;
    for (i = 5; i < 5; i++)
        n = 99;
    check(10, n, 0);
    /* a loop counting down through zero */
    s = 0;
    for (i = 3; i >= -3; i--)
        s = s + i;
    check(11, s, 0);
    return report();
}

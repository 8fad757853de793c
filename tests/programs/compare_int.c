/* Signed comparisons of ints give 1 or 0, including the extreme values
   and mixed signs, and work as conditions. */
#include "check.h"

int vals[] = {-32768, -1, 0, 1, 32767};

rel(a, b)
int a, b;
{
    /* One bit per relation, so every combination is checked at once. */
    return (a == b) + (a != b) * 2 + (a < b) * 4 + (a <= b) * 8
        + (a > b) * 16 + (a >= b) * 32;
}

/* The same relations as conditions: the branches read the status bits
   that the comparison routines leave. */
relif(a, b)
int a, b;
{
    int r;
    r = 0;
    if (a == b) r = r + 1;
    if (a != b) r = r + 2;
    if (a < b) r = r + 4;
    if (a <= b) r = r + 8;
    if (a > b) r = r + 16;
    if (a >= b) r = r + 32;
    return r;
}

main()
{
    int i, j, want;
    for (i = 0; i < 5; i++)
        for (j = 0; j < 5; j++) {
            if (i == j)
                want = 1 + 8 + 32;
            else if (i < j)
                want = 2 + 4 + 8;
            else
                want = 2 + 16 + 32;
            check(i * 10 + j, rel(vals[i], vals[j]), want);
            check(i * 10 + j + 50, relif(vals[i], vals[j]), want);
        }
    check(100, 5 < 7, 1);
    check(101, 7 < 5, 0);
    check(102, -5 < 3, 1);
    check(103, 3 > -5, 1);
    if (-1 < 0)
        ;
    else
        check(104, 1, 0);
    if (32767 > -32768)
        ;
    else
        check(105, 1, 0);
    if (0 >= 1)
        check(106, 1, 0);
    return report();
}

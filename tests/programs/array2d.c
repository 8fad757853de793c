/* Two-dimensional arrays: rows of the declared length, int and char
   elements, global and local, and an argument declared with its row
   length. */
#include "check.h"

int m[3][4];
char cm[2][5];

total(x)
int x[][4];
{
    int i, j, s;
    s = 0;
    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++)
            s = s + x[i][j];
    return s;
}

main()
{
    int i, j, lm[2][3];
    char lc[3][3];
    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++)
            m[i][j] = i * 10 + j;
    check(1, m[0][0], 0);
    check(2, m[1][2], 12);
    check(3, m[2][3], 23);
    check(4, total(m), 138);
    /* Rows lie one after the other. */
    check(5, &m[1][0] - &m[0][0], 4);
    check(6, &m[2][1] - &m[0][0], 9);
    for (i = 0; i < 2; i++)
        for (j = 0; j < 5; j++)
            cm[i][j] = 'a' + i * 5 + j;
    check(7, cm[1][4], 'j');
    check(8, cm[0][3], 'd');
    check(9, &cm[1][0] - &cm[0][0], 5);
    for (i = 0; i < 2; i++)
        for (j = 0; j < 3; j++)
            lm[i][j] = -(i * 3 + j);
    check(10, lm[1][2], -5);
    check(11, lm[0][1], -1);
    for (i = 0; i < 3; i++)
        for (j = 0; j < 3; j++)
            lc[i][j] = i == j;
    check(12, lc[1][1], 1);
    check(13, lc[2][1], 0);
    i = 1;
    j = 2;
    check(14, m[i + 1][j - 1], 21);
    m[i][j] = 99;
    check(15, m[1][2], 99);
    check(16, m[1][3], 13);
    return report();
}

/* Matrix product of two 3x3 int matrices held in two-dimensional arrays,
   and the transpose, in place. */
#include "check.h"

int a[3][3] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
int b[3][3] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
int c[3][3];
int want[9] = {30, 24, 18, 84, 69, 54, 138, 114, 90};

main()
{
    int i, j, k, s, t;
    for (i = 0; i < 3; i++)
        for (j = 0; j < 3; j++) {
            s = 0;
            for (k = 0; k < 3; k++)
                s = s + a[i][k] * b[k][j];
            c[i][j] = s;
        }
    for (i = 0; i < 3; i++)
        for (j = 0; j < 3; j++)
            check(i * 3 + j, c[i][j], want[i * 3 + j]);
    for (i = 0; i < 3; i++)
        for (j = i + 1; j < 3; j++) {
            t = c[i][j];
            c[i][j] = c[j][i];
            c[j][i] = t;
        }
    check(20, c[0][2], 138);
    check(21, c[2][0], 18);
    check(22, c[1][1], 69);
    return report();
}

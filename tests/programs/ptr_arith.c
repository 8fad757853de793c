/* Pointer arithmetic: an int pointer on the left of + or - scales the
   other operand by two; the difference of two int pointers counts ints;
   char pointers do not scale. With the pointer on the right (1 + p) this
   compiler does not scale. */
#include "check.h"

int a[10];
char b[10];

main()
{
    int *p, *q, i;
    char *s, *t;
    for (i = 0; i < 10; i++) {
        a[i] = i * 10;
        b[i] = i + 'a';
    }
    p = a;
    check(1, *(p + 3), 30);
    q = p + 7;
    check(2, *q, 70);
    check(3, q - p, 7);
    check(4, p - q, -7);
    check(5, *(q - 2), 50);
    check(6, p + 1 + 1 == &a[2], 1);
    check(7, (1 + p) - p, 1);
    check(8, (1 + p) - 1 == p, 1);
    s = b;
    t = s + 5;
    check(9, *t, 'f');
    check(10, t - s, 5);
    check(11, *(s + 9), 'j');
    i = 4;
    check(12, p[i], 40);
    check(13, s[i], 'e');
    check(14, &a[i] - &a[1], 3);
    check(15, &b[i] - s, 4);
    return report();
}

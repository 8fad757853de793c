/* Calls with many arguments: every argument arrives in its place, the
   caller's stack is restored after each call, and mixed kinds of
   arguments (chars, pointers, call results) pass as words. */
#include "check.h"

eight(a, b, c, d, e, f, g, h)
int a, b, c, d, e, f, g, h;
{
    return a * 1 + b * 2 + c * 3 + d * 4 + e * 5 + f * 6 + g * 7 + h * 8;
}

pick(n, a, b, c, d, e, f)
int n, a, b, c, d, e, f;
{
    switch (n) {
    case 1: return a;
    case 2: return b;
    case 3: return c;
    case 4: return d;
    case 5: return e;
    case 6: return f;
    }
    return -1;
}

mixed(c, p, n, s)
char c;
int *p;
int n;
char *s;
{
    return c + *p + n + s[1];
}

ident(x)
int x;
{
    return x;
}

main()
{
    int v, i;
    char ch;
    v = 1000;
    ch = 250;
    check(1, eight(1, 2, 3, 4, 5, 6, 7, 8), 204);
    check(2, eight(0, 0, 0, 0, 0, 0, 0, 1), 8);
    check(3, eight(1, 0, 0, 0, 0, 0, 0, 0), 1);
    for (i = 1; i <= 6; i++)
        check(3 + i, pick(i, 10, 20, 30, 40, 50, 60), i * 10);
    check(10, mixed(ch, &v, -1, "AB"), 250 + 1000 - 1 + 66);
    check(11, eight(ident(1), ident(2), 3, 4, 5, 6, 7, ident(8)), 204);
    check(12, pick(3, 1, 2, eight(1, 1, 1, 1, 1, 1, 1, 1), 4, 5, 6), 36);
    check(13, v, 1000);
    return report();
}

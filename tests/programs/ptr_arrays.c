/* Arrays of pointers, global and local: to ints and to chars, indexed,
   stepped through, and passed to a function as a pointer to pointers. */
#include "check.h"

int x, y, z;
int *vec[3];
char *words[3] = {"red", "green", "blue"};

total(v, n)
int *v[];
int n;
{
    int s, *p;
    s = 0;
    while (n--) {
        p = v[n];
        s = s + *p;
    }
    return s;
}

longest(w, n)
char *w[];
int n;
{
    int i, best, len;
    char *p;
    best = 0;
    for (i = 0; i < n; i++) {
        p = w[i];
        len = 0;
        while (*p++)
            len++;
        if (len > best)
            best = len;
    }
    return best;
}

main()
{
    int *lv[2], a, b, *q;
    char *lw[2], *s;
    x = 1;
    y = 20;
    z = 300;
    vec[0] = &x;
    vec[1] = &y;
    vec[2] = &z;
    check(1, total(vec, 3), 321);
    q = vec[2];
    *q = 3000;
    check(2, z, 3000);
    a = 5;
    b = 6;
    lv[0] = &a;
    lv[1] = &b;
    check(3, total(lv, 2), 11);
    q = lv[1];
    check(4, *q, 6);
    check(5, longest(words, 3), 5);
    lw[0] = "four";
    lw[1] = "sixsix";
    check(6, longest(lw, 2), 6);
    s = words[2];
    check(7, s[3], 'e');
    words[1] = lw[1];
    check(8, longest(words, 2), 6);
    return report();
}

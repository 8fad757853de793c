/* A table of strings: an array of char pointers initialised with string
   literals, walked by index and by pointer, and searched. */
#include "check.h"

char *days[7] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
char *some[4] = {"one", "two"};

same(a, b)
char *a, *b;
{
    while (*a == *b) {
        if (*a == 0)
            return 1;
        a++;
        b++;
    }
    return 0;
}

find(name)
char *name;
{
    int i;
    for (i = 0; i < 7; i++)
        if (same(days[i], name))
            return i;
    return -1;
}

main()
{
    int i;
    char *p;
    check(1, find("mon"), 0);
    check(2, find("sun"), 6);
    check(3, find("thu"), 3);
    check(4, find("xyz"), -1);
    p = days[4];
    check(5, p[0], 'f');
    check(6, p[2], 'i');
    check(7, some[2], 0);
    check(8, some[3], 0);
    p = some[1];
    check(9, p[1], 'w');
    for (i = 0; i < 7; i++) {
        putstr(days[i]);
        putchar(' ');
    }
    putchar('\n');
    days[0] = "MON";
    puts(days[0]);
    return report();
}

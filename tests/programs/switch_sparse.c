/* switch with sparse, negative, large and character case values, with
   and without default, and the default placed before other cases. */
#include "check.h"

#define BIG 30000

kind(v)
int v;
{
    switch (v) {
    case -32768:
        return 1;
    case -5:
        return 2;
    case 'x':
        return 3;
    case 1000:
        return 4;
    case BIG:
        return 5;
    case -BIG:
        return 6;
    case 32767:
        return 7;
    }
    return 0;
}

early(v)
int v;
{
    int r;
    r = 0;
    switch (v) {
    default:
        r = 50;
        break;
    case 7:
        r = 7;
        break;
    case -1:
        r = -1;
    }
    return r;
}

main()
{
    check(1, kind(-32768), 1);
    check(2, kind(-5), 2);
    check(3, kind(120), 3);
    check(4, kind(1000), 4);
    check(5, kind(30000), 5);
    check(6, kind(-30000), 6);
    check(7, kind(32767), 7);
    check(8, kind(0), 0);
    check(9, kind(-4), 0);
    check(10, kind(999), 0);
    check(11, early(7), 7);
    check(12, early(-1), -1);
    check(13, early(8), 50);
    return report();
}

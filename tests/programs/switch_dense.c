/* switch over consecutive cases, with fall-through between cases and
   break, and a default for the values outside. */
#include "check.h"

name(d)
int d;
{
    switch (d) {
    case 0: return 'z';
    case 1: return 'o';
    case 2: return 't';
    case 3: return 'h';
    case 4: return 'f';
    case 5: return 'v';
    case 6: return 's';
    case 7: return 'e';
    case 8: return 'i';
    case 9: return 'n';
    default: return '?';
    }
}

fall(n)
int n;
{
    int r;
    r = 0;
    switch (n) {
    case 1:
        r = r + 1;
    case 2:
        r = r + 10;
        break;
    case 3:
        r = r + 100;
    case 4:
        r = r + 1000;
    }
    return r;
}

main()
{
    int i;
    for (i = -1; i <= 10; i++)
        putchar(name(i));
    putchar('\n');
    check(1, fall(1), 11);
    check(2, fall(2), 10);
    check(3, fall(3), 1100);
    check(4, fall(4), 1000);
    check(5, fall(5), 0);
    return report();
}

/* getchar gives each key once, with no echo, ENTER as 10, and the arrows
   and CTRL letters as their codes beyond the printable ones. */
#define QUIET
#include "check.h"

main()
{
    int c;
    check(1, getchar(), 'q');
    check(2, getchar(), 'Q');
    check(3, getchar(), 8);
    check(4, getchar(), 9);
    check(5, getchar(), 11);
    check(6, getchar(), 10);
    check(7, getchar(), '~');
    return report();
}

/* #define constants in expressions, array sizes and case labels;
   #ifdef, #ifndef and #else choose the lines; a second include file
   brings its own definitions. */
#include "check.h"
#define SIZE 6
#define LIMIT 100
#define DEBUG
#include "defs.h"

int tab[SIZE];

main()
{
    int i, n;
    check(1, SIZE * 2, 12);
    for (i = 0; i < SIZE; i++)
        tab[i] = LIMIT;
    check(2, tab[SIZE - 1], 100);
#ifdef DEBUG
    n = 1;
#else
    n = 2;
#endif
    check(3, n, 1);
#ifndef DEBUG
    n = 3;
#else
    n = 4;
#endif
    check(4, n, 4);
#ifdef NOPE
    n = 5;
#ifdef DEBUG
    n = 6;
#else
    n = 7;
#endif
#endif
    check(5, n, 4);
    switch (n) {
    case SIZE:
        n = 0;
        break;
    case FOUR:
        n = 40;
    }
    check(6, n, 40);
    check(7, defsum(), 15);
    check(8, -FOUR, -4);
    return report();
}

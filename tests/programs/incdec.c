/* Prefix and postfix ++ and -- on globals, locals and objects reached
   through pointers; int pointers step by two bytes, char pointers by one. */
#include "check.h"

int gi;
int arr[3];
char str[] = "abc";

main()
{
    int i, *ip;
    char *cp;
    gi = 5;
    check(1, gi++, 5);
    check(2, gi, 6);
    check(3, ++gi, 7);
    check(4, gi--, 7);
    check(5, --gi, 5);
    i = -1;
    check(6, i++, -1);
    check(7, i, 0);
    check(8, --i, -1);
    check(9, i--, -1);
    check(10, i, -2);
    i = 32767;
    i++;
    check(11, i, -32768);
    ip = arr;
    ip++;
    check(12, ip - arr, 1);
    check(13, ip == &arr[1], 1);
    ++ip;
    check(14, ip == &arr[2], 1);
    ip--;
    check(15, ip == &arr[1], 1);
    *ip = 10;
    (*ip)++;
    check(16, arr[1], 11);
    arr[2] = 4;
    arr[2]--;
    check(17, arr[2], 3);
    check(18, ++arr[0], 1);
    cp = str;
    cp++;
    check(19, *cp, 'b');
    check(20, *cp++, 'b');
    check(21, *cp, 'c');
    check(22, cp - str, 2);
    /* A postfix step of a global used directly as a condition. */
    gi = 0;
    if (gi++)
        check(23, 1, 0);
    if (gi--)
        ;
    else
        check(24, 1, 0);
    check(25, gi, 0);
    return report();
}

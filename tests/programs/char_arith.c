/* char arithmetic: a char keeps the low byte of what is stored in it,
   increments and decrements wrap within 0..255, and a char in an
   expression is a number from 0 to 255. */
#include "check.h"

char g;
char s[3];

main()
{
    char c, *p;
    int i;
    c = 255;
    c++;
    check(1, c, 0);
    c--;
    check(2, c, 255);
    check(3, c + 1, 256);
    c = 0x1234;
    check(4, c, 0x34);
    g = 254;
    check(5, ++g, 255);
    check(6, ++g, 0);
    check(7, g--, 0);
    check(8, g, 255);
    check(9, --g, 254);
    c = 'A';
    c = c + 2;
    check(10, c, 'C');
    check(11, c - 'A', 2);
    c = c * 2;
    check(12, c, 134);
    c = 'x';
    i = c;
    check(13, i, 120);
    s[0] = 255;
    s[1] = 0;
    p = s;
    (*p)++;
    check(14, s[0], 0);
    check(15, s[1], 0);
    p[1]--;
    check(16, s[1], 255);
    check(17, s[0], 0);
    /* A char argument arrives as a whole word. */
    check(18, 'a' + 'b', 195);
    i = 300;
    g = i;
    check(19, g, 44);
    check(20, g * 2, 88);
    return report();
}

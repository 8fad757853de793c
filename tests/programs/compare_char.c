/* char is unsigned here: values are 0..255, zero-extended when loaded, so
   a char holding 200 is greater than 100 and never equal to a negative
   number. */
#include "check.h"

char c, d;
char buf[4];

main()
{
    char e;
    c = 200;
    d = 100;
    check(1, c > d, 1);
    check(2, c < 0, 0);
    check(3, c, 200);
    c = -1;
    check(4, c, 255);
    check(5, c == -1, 0);
    check(6, c == 255, 1);
    e = 128;
    check(7, e > 127, 1);
    check(8, e >= c, 0);
    buf[0] = 250;
    buf[1] = 5;
    check(9, buf[0] > buf[1], 1);
    check(10, buf[0] - buf[1], 245);
    check(11, buf[1] - buf[0], -245);
    e = 'a';
    check(12, e < 'b', 1);
    check(13, e >= 'a', 1);
    check(14, 'z' - e, 25);
    if (c > 127)
        ;
    else
        check(15, 1, 0);
    return report();
}

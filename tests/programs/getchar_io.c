/* getchar reads standard input a byte at a time and gives -1 at its end;
   putchar writes bytes and returns them. This copies the input, turning
   lower-case letters to upper case, and counts lines and bytes. */
#include "check.h"

main()
{
    int c, lines, bytes;
    lines = 0;
    bytes = 0;
    while ((c = getchar()) != -1) {
        bytes++;
        if (c == '\n')
            lines++;
        if (c >= 'a' && c <= 'z')
            c = c - 32;
        putchar(c);
    }
    check(1, lines, 3);
    check(2, bytes, 28);
    check(3, getchar(), -1);
    check(4, putchar(0x141), 0x41);
    putchar('\n');
    return report();
}

/* The screen's own rules: a line of exactly 40 characters and its newline
   make one row, a longer line wraps, carriage return and backspace move
   within the row, tab stops every 8 columns, LOCATE clamps, and the rows
   scroll up off the top. */
#define QUIET
#include "check.h"

main()
{
    int i;
    for (i = 0; i < 40; i++)
        putchar('a' + i % 26);
    putchar('\n');
    puts("0123456789012345678901234567890123456789wrapped");
    puts("xxxxx\rCR");
    puts("abc\b\bZ");
    puts("\tA\tB\tC\tD\tE");
    puts("12345678901234567890123456789012345\tT");
    locate(12, 1);
    for (i = 1; i <= 14; i++) {
        putnum(i);
        putchar('\n');
    }
    locate(0, 0);
    putchar('<');
    locate(99, 99);
    putchar('>');
    locate(-5, 20);
    putchar('^');
    return report();
}

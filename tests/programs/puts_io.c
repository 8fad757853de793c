/* puts writes its string and a newline; putchar writes one byte and
   returns it; output of every byte value passes through unchanged. */
#include "check.h"

main()
{
    int i;
    puts("line one");
    puts("");
    check(1, putchar('x'), 'x');
    check(2, putchar(7), 7);
    putchar('\n');
    for (i = 32; i < 127; i++)
        putchar(i);
    putchar('\n');
    puts("tab\there");
    return report();
}

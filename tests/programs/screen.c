/* The terminal functions: TSCRN clears the screen, LOCATE(row, col)
   positions the cursor with the ANSI sequence, POLL reports no key. */
#include "check.h"

main()
{
    check(1, tscrn(), 0);
    check(2, locate(3, 12), 0);
    putchar('*');
    locate(10000, 0);
    locate(1, 65535);
    putchar('\n');
    check(3, poll(), 0);
    return report();
}

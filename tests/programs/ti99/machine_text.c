/* Back and forth between the modes: the output functions use 32 columns
   in graphics mode I, and textmd() gives text mode again with the
   library's characters, the screen blank and the cursor home. */
#include "ti99.h"
#define QUIET
#include "check.h"

main()
{
    int i;
    graph1();
    for (i = 0; i < 40; i++)
        putchar('g');
    check(1, vsbr(32), 'g');
    textmd();
    check(2, vsbr(0), ' ');
    for (i = 0; i < 41; i++)
        putchar('t');
    putchar('\n');
    return report();
}

/* poll: 0 at once with no key down, the key's character while it is down
   (for as long as it is), and getchar then waits for the next press. A
   doubled letter counts twice. */
#define QUIET
#include "check.h"

char got[20];

main()
{
    int n, c, polls;
    n = 0;
    while (n < 3) {
        while ((c = poll()) == 0)
            ;
        got[n++] = c;
        polls = 0;
        while (poll() == c)
            polls++;
        check(1, polls > 0, 1);
    }
    got[n++] = getchar();
    got[n++] = getchar();
    got[n++] = getchar();
    got[n] = 0;
    puts(got);
    check(2, got[5], 10);
    return report();
}

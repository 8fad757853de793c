/* gets reads a line without its newline and returns the buffer, or 0 at
   the end of the input; an empty line gives an empty string and a last
   line without a newline is still returned. */
#include "check.h"

char line[100];

slen(s)
char *s;
{
    int n;
    n = 0;
    while (*s++)
        n++;
    return n;
}

main()
{
    int n;
    n = 0;
    while (gets(line)) {
        n++;
        putnum(slen(line));
        putchar(':');
        puts(line);
    }
    check(1, n, 4);
    check(2, gets(line), 0);
    check(3, gets(line) == 0, 1);
    check(4, gets(line) == line, 0);
    return report();
}

/* gets with echo: backspace (left arrow, 8) removes the last character,
   SHIFT and FCTN give their characters, and a line stops taking
   characters at 79 until ENTER. */
#define QUIET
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
    check(1, gets(line), line);
    puts(line);
    gets(line);
    puts(line);
    gets(line);
    check(2, slen(line), 79);
    check(3, line[78], '8');
    gets(line);
    check(4, slen(line), 0);
    return report();
}

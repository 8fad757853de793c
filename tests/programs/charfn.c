/* Functions on chars: char arguments and results, char locals kept across
   recursive calls, and a buffer of the caller changed through a pointer. */
#include "check.h"

upper(c)
char c;
{
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 'A';
    return c;
}

/* Reverses s in place by recursion: each frame keeps one char. */
rev(s, n)
char *s;
int n;
{
    char first;
    if (n < 2)
        return;
    first = s[0];
    s[0] = s[n - 1];
    rev(s + 1, n - 2);
    s[n - 1] = first;
}

fill(buf, c, n)
char *buf;
char c;
int n;
{
    while (n--)
        *buf++ = c;
    *buf = 0;
}

char name[] = "abcdefg";

main()
{
    char buf[10], c;
    int i;
    check(1, upper('q'), 'Q');
    check(2, upper('Q'), 'Q');
    check(3, upper('1'), '1');
    /* A plain argument declared char is still a whole word: nothing cuts
       it to a byte. */
    check(4, upper(0x161), 0x161);
    for (i = 0; name[i]; i++)
        name[i] = upper(name[i]);
    puts(name);
    rev(name, 7);
    puts(name);
    fill(buf, '-', 9);
    puts(buf);
    c = 'z';
    fill(buf, c + 1, 3);
    check(5, buf[0], '{');
    check(6, buf[3], 0);
    return report();
}

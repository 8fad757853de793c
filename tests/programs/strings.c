/* String literals and char arrays: lengths, copies, comparisons and
   output with puts (which adds a newline) and putchar. */
#include "check.h"

char greet[] = "hello";
char buf[32];

slen(s)
char *s;
{
    int n;
    n = 0;
    while (*s++)
        n++;
    return n;
}

scopy(d, s)
char *d, *s;
{
    /* The value tested is the byte just stored, so the closing 0 is copied before the loop ends.
       The caller must provide room for it. */
    while (*d++ = *s++)
        ;
}

scmp(a, b)
char *a, *b;
{
    while (*a == *b) {
        if (*a == 0)
            return 0;
        a++;
        b++;
    }
    /* At the first difference the sign gives the order; for "ab" and "abc" it is 0 - 'c' = -99, so
       the shorter string sorts first. */
    return *a - *b;
}

scat(d, s)
char *d, *s;
{
    /* Stops on the closing 0, which scopy then overwrites; d must already hold a terminated
       string. */
    while (*d)
        d++;
    scopy(d, s);
}

main()
{
    char *p;
    check(1, slen(greet), 5);
    check(2, slen(""), 0);
    check(3, slen("a\tb\n"), 4);
    scopy(buf, greet);
    check(4, scmp(buf, "hello"), 0);
    scat(buf, ", world");
    check(5, slen(buf), 12);
    check(6, scmp(buf, "hello, world"), 0);
    check(7, scmp("abc", "abd") < 0, 1);
    check(8, scmp("b", "a") > 0, 1);
    check(9, scmp("ab", "abc") < 0, 1);
    p = "xyz";
    check(10, p[2], 'z');
    check(11, p[3], 0);
    p = "12345";
    check(12, p[1], '2');
    check(13, '\101', 65);
    p = "\\";
    check(14, *p, 92);
    puts(buf);
    putstr("no newline");
    putchar('\n');
    greet[0] = 'j';
    puts(greet);
    return report();
}

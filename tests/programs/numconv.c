/* Number conversion both ways: decimal and hexadecimal text from ints,
   and ints from decimal text, including the extremes. */
#include "check.h"

/* Each hexstr call overwrites these five used bytes, so main prints them before converting again. */
char buf[8];

hexstr(x, s)
int x;
char *s;
{
    int i, d;
    /* The lowest digit comes off first, so filling runs right to left: 0x1234 puts '4' in s[3]. */
    for (i = 3; i >= 0; i--) {
        d = x & 15;
        if (d < 10)
            s[i] = '0' + d;
        else
            s[i] = 'A' + d - 10;
        /* Four passes use only the original 16 bits, so copies of a negative x's sign never show. */
        x = x >> 4;
    }
    s[4] = 0;
}

atoi(s)
char *s;
{
    int n, neg;
    n = 0;
    neg = 0;
    if (*s == '-') {
        neg = 1;
        s++;
    }
    while (*s >= '0' && *s <= '9')
        n = n * 10 + *s++ - '0';
    /* For "-32768" n has already wrapped to -32768, and negating leaves it unchanged. */
    if (neg)
        return -n;
    return n;
}

main()
{
    hexstr(0x1234, buf);
    puts(buf);
    hexstr(-1, buf);
    puts(buf);
    hexstr(0xBEEF, buf);
    puts(buf);
    check(1, atoi("0"), 0);
    check(2, atoi("12345"), 12345);
    check(3, atoi("-32768"), -32768);
    check(4, atoi("32767"), 32767);
    check(5, atoi("-1"), -1);
    check(6, atoi("42abc"), 42);
    putnum(-32768);
    putchar(' ');
    putnum(32767);
    putchar(' ');
    putnum(0);
    putchar('\n');
    return report();
}

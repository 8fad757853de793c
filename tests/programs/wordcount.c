/* Counts the lines, words and bytes of standard input read with getchar,
   and finds the longest word, kept in a local buffer. */
#include "check.h"

main()
{
    int c, lines, words, bytes, len, best, inword, i;
    char word[40], longest[40];
    lines = words = bytes = len = best = inword = 0;
    while ((c = getchar()) != -1) {
        bytes++;
        if (c == '\n')
            lines++;
        if (c == ' ' || c == '\n' || c == '\t') {
            if (inword && len > best) {
                best = len;
                for (i = 0; i < len; i++)
                    longest[i] = word[i];
                longest[len] = 0;
            }
            inword = 0;
            len = 0;
        } else {
            if (!inword)
                words++;
            inword = 1;
            if (len < 39)
                word[len++] = c;
        }
    }
    putnum(lines);
    putchar(' ');
    putnum(words);
    putchar(' ');
    putnum(bytes);
    putchar(' ');
    puts(longest);
    check(1, best, 16);
    return report();
}

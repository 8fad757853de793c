/* A line calculator: reads expressions with gets and evaluates them by
   recursive descent (+ - * / %, unary minus, parentheses); an error in a
   line is reported and the next line is read. */
#include "check.h"

char line[80];
/* The next unread character of line, shared by the parsing functions; each leaves it just past
   what it took. */
char *pos;
/* Parsing goes on after this is set, so a result counts only while it is 0; main clears it for
   each line. */
int bad;

skip()
{
    while (*pos == ' ')
        pos++;
}

number()
{
    int n;
    n = 0;
    if (*pos < '0' || *pos > '9') {
        bad = 1;
        return 0;
    }
    while (*pos >= '0' && *pos <= '9')
        n = n * 10 + *pos++ - '0';
    return n;
}

factor()
{
    int v;
    skip();
    if (*pos == '-') {
        pos++;
        /* Takes in a single factor, so the minus binds before *: -2*3 is (-2)*3. */
        return -factor();
    }
    if (*pos == '(') {
        pos++;
        /* Calls back to the top of the grammar; v is local, so the outer calls keep their partial
           values. */
        v = sum();
        skip();
        if (*pos != ')')
            bad = 1;
        else
            pos++;
        return v;
    }
    return number();
}

term()
{
    int v, r;
    v = factor();
    for (;;) {
        skip();
        if (*pos == '*') {
            pos++;
            v = v * factor();
        } else if (*pos == '/' || *pos == '%') {
            r = *pos++;
            if (r == '/')
                r = factor();
            else
                r = -factor();
            /* A zero right operand of / or % is caught before the division; the 0 returned is not
               printed, because bad is set. */
            if (r == 0) {
                bad = 1;
                return 0;
            }
            if (r > 0)
                v = v / r;
            else
                v = v % -r;
        } else
            return v;
    }
}

sum()
{
    int v;
    /* Each term is worked out before it is added or subtracted, from the left: 10 - 4 - 3 is 3. */
    v = term();
    for (;;) {
        skip();
        if (*pos == '+') {
            pos++;
            v = v + term();
        } else if (*pos == '-') {
            pos++;
            v = v - term();
        } else
            return v;
    }
}

main()
{
    int v, n;
    n = 0;
    while (gets(line)) {
        pos = line;
        bad = 0;
        v = sum();
        skip();
        /* Text left over after a whole expression is an error too, as the second number in "1 2". */
        if (*pos)
            bad = 1;
        putstr(line);
        putstr(" = ");
        if (bad)
            putstr("error");
        else
            putnum(v);
        putchar('\n');
        n++;
    }
    /* Lines with an error are counted as well, so the input must have eight lines. */
    check(1, n, 8);
    return report();
}

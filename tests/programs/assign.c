/* Assignments: chained, as values inside expressions, of ints to chars
   (the low byte), of chars to ints (zero-extended), and through pointers
   to locals of the caller. */
#include "check.h"

int ga, gb;
char gc;

swap(p, q)
int *p, *q;
{
    int t;
    t = *p;
    *p = *q;
    *q = t;
}

setc(p, v)
char *p;
int v;
{
    *p = v;
}

main()
{
    int a, b, c;
    char ch;
    a = b = c = 7;
    check(1, a + b + c, 21);
    ga = gb = -1;
    check(2, ga, -1);
    check(3, gb, -1);
    check(4, (a = 3) + 1, 4);
    check(5, a, 3);
    gc = 0x1FF;
    check(6, gc, 255);
    ch = gc;
    a = ch;
    check(7, a, 255);
    b = 10;
    swap(&a, &b);
    check(8, a, 10);
    check(9, b, 255);
    setc(&ch, 0x4142);
    check(10, ch, 0x42);
    a = gc = 0x1234;
    check(11, a, 0x1234);
    check(12, gc, 0x34);
    return report();
}

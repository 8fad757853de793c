/* A linked list kept in arrays (next indices and values): insertion in
   order, deletion, and a walk through pointers to the links. */
#include "check.h"

#define NIL 99
int next[20], val[20];
int head, free;

add(v)
int v;
{
    int n, *link;
    n = free++;
    val[n] = v;
    link = &head;
    while (*link != NIL && val[*link] < v)
        link = &next[*link];
    next[n] = *link;
    *link = n;
}

del(v)
int v;
{
    int *link;
    link = &head;
    while (*link != NIL) {
        if (val[*link] == v) {
            *link = next[*link];
            return 1;
        }
        link = &next[*link];
    }
    return 0;
}

show()
{
    int n;
    for (n = head; n != NIL; n = next[n]) {
        putnum(val[n]);
        putchar(' ');
    }
    putchar('\n');
}

main()
{
    head = NIL;
    free = 0;
    add(5);
    add(1);
    add(9);
    add(3);
    add(7);
    show();
    check(1, del(3), 1);
    check(2, del(4), 0);
    check(3, del(1), 1);
    check(4, del(9), 1);
    show();
    return report();
}

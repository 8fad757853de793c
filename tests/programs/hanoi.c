/* Towers of Hanoi: recursion with four arguments; the moves of three
   discs are printed, the count of ten discs checked. */
#include "check.h"

int moves, show;

hanoi(n, from, to, via)
int n, from, to, via;
{
    if (n == 0)
        return;
    hanoi(n - 1, from, via, to);
    moves++;
    if (show) {
        putchar(from);
        putchar('>');
        putchar(to);
        putchar(' ');
    }
    hanoi(n - 1, via, to, from);
}

main()
{
    show = 1;
    hanoi(3, 'A', 'C', 'B');
    putchar('\n');
    check(1, moves, 7);
    show = 0;
    moves = 0;
    hanoi(10, 'A', 'C', 'B');
    check(2, moves, 1023);
    return report();
}

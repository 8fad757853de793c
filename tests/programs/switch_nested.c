/* A switch inside a switch, and a switch inside a loop where continue
   goes to the loop and break leaves only the switch. */
#include "check.h"

grid(a, b)
int a, b;
{
    switch (a) {
    case 1:
        switch (b) {
        case 1: return 11;
        case 2: return 12;
        default: return 10;
        }
    case 2:
        switch (b) {
        case 1:
            return 21;
        }
        return 20;
    default:
        return 0;
    }
}

main()
{
    int i, s, odd;
    check(1, grid(1, 1), 11);
    check(2, grid(1, 2), 12);
    check(3, grid(1, 9), 10);
    check(4, grid(2, 1), 21);
    check(5, grid(2, 3), 20);
    check(6, grid(3, 1), 0);
    s = 0;
    odd = 0;
    for (i = 0; i < 10; i++) {
        switch (i % 3) {
        case 0:
            continue;
        case 1:
            odd++;
            break;
        default:
            s = s + 100;
        }
        s = s + i;
    }
    check(7, s, 1 + 2 + 4 + 5 + 7 + 8 + 300);
    check(8, odd, 3);
    return report();
}

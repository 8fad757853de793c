/* Names are significant to six characters: two names that agree in their
   first six are one and the same. */
#include "check.h"

int counter1;

values(n)
int n;
{
    return n + 1;
}

main()
{
    counter1 = 5;
    check(1, counter2, 5);
    counter9 = 7;
    check(2, counter1, 7);
    check(3, valuesx(1), 2);
    return report();
}

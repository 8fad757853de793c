/* Names are significant to six characters: two names that agree in their
   first six are one and the same. Underscores are part of names. */
#include "check.h"

int counter1;
int my_var, my_va2;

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
    my_var = 1;
    my_va2 = 2;
    check(4, my_var + my_va2, 3);
    return report();
}

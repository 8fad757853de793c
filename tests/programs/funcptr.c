/* Calls through function addresses: in a pointer variable, in an int,
   in an array of addresses, passed as an argument, and recursion through
   a pointer. */
#include "check.h"

int *op;
int table[3];
int hold;

add(a, b)
int a, b;
{
    return a + b;
}

sub(a, b)
int a, b;
{
    return a - b;
}

mul(a, b)
int a, b;
{
    return a * b;
}

apply(f, a, b)
int (*f)();
int a, b;
{
    return f(a, b);
}

int *self;
int *pa, *pb;

inc(x)
int x;
{
    return x + 1;
}

dbl(x)
int x;
{
    return x * 2;
}

down(n)
int n;
{
    if (n == 0)
        return 0;
    return 1 + self(n - 1);
}

main()
{
    int i, r, *fp;
    op = add;
    check(1, op(3, 4), 7);
    op = sub;
    check(2, op(3, 4), -1);
    hold = mul;
    check(3, hold(6, 7), 42);
    table[0] = add;
    table[1] = sub;
    table[2] = mul;
    r = 0;
    for (i = 0; i < 3; i++) {
        fp = table[i];
        r = r * 7 + fp(10, 2);
    }
    check(4, r, 664);
    check(5, apply(mul, 5, 5), 25);
    check(6, apply(sub, 1, 9), -8);
    self = down;
    check(7, down(40), 40);
    check(8, add == table[0], 1);
    /* The call address waits in the one word C$CALL, from before the
       arguments until the call: a call through an address inside the
       arguments of another keeps the outer address and puts it back,
       also two levels down, beside other arguments and through a direct
       call between them. */
    pa = inc;
    pb = dbl;
    check(9, pa(pb(1)), 3);
    check(10, pa(5), 6);
    check(11, pb(pa(pb(3))), 14);
    op = sub;
    check(12, op(pa(10), pb(2)), 7);
    check(13, op(add(pa(1), 2), pb(1)), 2);
    check(14, apply(op, pa(1), pb(2)), -2);
    return report();
}

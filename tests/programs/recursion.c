/* Recursion: factorial, Fibonacci, Ackermann, mutual recursion and a
   deep chain of calls with locals in every frame. */
#include "check.h"

fact(n)
int n;
{
    if (n <= 1)
        return 1;
    /* With 16-bit ints 8! = 40320 wraps to 40320 - 65536 = -25216, the value check 2 expects. */
    return n * fact(n - 1);
}

fib(n)
int n;
{
    if (n < 2)
        return n;
    return fib(n - 1) + fib(n - 2);
}

ack(m, n)
int m, n;
{
    if (m == 0)
        return n + 1;
    if (n == 0)
        return ack(m - 1, 1);
    return ack(m - 1, ack(m, n - 1));
}

/* Counts down in turn with odd until one of them reaches 0, so n should not start negative;
   even(7) ends in odd(0) and gives 0. */
even(n)
int n;
{
    if (n == 0)
        return 1;
    return odd(n - 1);
}

odd(n)
int n;
{
    if (n == 0)
        return 0;
    return even(n - 1);
}

deep(n)
int n;
{
    int local[4];
    local[0] = n;
    local[3] = n * 2;
    if (n == 0)
        return 0;
    /* Each level adds 2n - n = n, so deep(2000) sums 1 to 2000: 2001000, which wraps to -30616 in
       16 bits. */
    return deep(n - 1) + local[3] - local[0];
}

main()
{
    check(1, fact(7), 5040);
    check(2, fact(8), -25216);
    check(3, fib(15), 610);
    check(4, ack(2, 3), 9);
    check(5, ack(3, 3), 61);
    check(6, even(100), 1);
    check(7, odd(77), 1);
    check(8, even(7), 0);
    check(9, deep(2000), -30616);
    return report();
}

/* A function that calls itself gets a direct entry (FIB$ after the load
   of its argument, SUM$ before its frame is made) that its own calls and
   those of later functions reach with "BL @F$"; the ordinary entry jumps
   over it. A return between two jumps becomes one inverted jump to
   another return, a call's result is stored over its argument, and a
   value already in R8 is not loaded again. MAIN, which does not call
   itself, has no direct entry and returns through the return stub. */
int total;

fib(n)
int n;
{
    if (n < 2)
        return n;
    return fib(n - 1) + fib(n - 2);
}

sum(n)
int n;
{
    int t;
    if (n == 0)
        return 0;
    t = sum(n - 1);
    return t + n;
}

main()
{
    total = fib(7) + sum(4);
    if (total > 20)
        total = total + fib(3);
    return total;
}

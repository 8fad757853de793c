/* Recursive Fibonacci: calls and returns, additions, comparisons. */
fib(n)
int n;
{
    if (n < 2)
        return n;
    return fib(n - 1) + fib(n - 2);
}

main()
{
    if (fib(18) != 2584)
        return 1;
    return 0;
}

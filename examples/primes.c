/* primes.c: the primes below 500, by a sieve */
#define N 500

char composite[N];

/* Recursion prints the higher digits first: 499 goes down through 49 to 4, then prints 4, 9, 9. */
printn(n)
int n;
{
    if (n >= 10)
        printn(n / 10);
    putchar('0' + n % 10);
}

main()
{
    int i, j, count;
    count = 0;
    for (i = 2; i < N; i++) {
        if (composite[i])
            continue;
        /* Starting at twice i leaves the prime itself unmarked. */
        for (j = i + i; j < N; j = j + i)
            composite[j] = 1;
        printn(i);
        if (++count % 10 == 0)
            putchar('\n');
        else
            putchar(' ');
    }
    putchar('\n');
    return 0;
}

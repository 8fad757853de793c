/* The sieve of Eratosthenes up to 1000: the count of primes and the first
   and last few. */
#include "check.h"

#define N 1000
char comp[N];

main()
{
    int i, k, n, last;
    n = 0;
    for (i = 2; i < N; i++) {
        if (comp[i])
            continue;
        n++;
        last = i;
        if (i < 30) {
            putnum(i);
            putchar(' ');
        }
        for (k = i + i; k < N; k = k + i)
            comp[k] = 1;
    }
    putchar('\n');
    check(1, n, 168);
    check(2, last, 997);
    return report();
}

/* Sieve of Eratosthenes over 2000 numbers, five times: loops, char array
   stores and loads, additions. */
#define SIZE 2000
char flags[SIZE];

sieve()
{
    int i, k, count;
    count = 0;
    for (i = 0; i < SIZE; i++)
        flags[i] = 1;
    for (i = 2; i < SIZE; i++) {
        if (flags[i]) {
            count++;
            for (k = i + i; k < SIZE; k = k + i)
                flags[k] = 0;
        }
    }
    return count;
}

main()
{
    int pass, n;
    for (pass = 0; pass < 5; pass++)
        n = sieve();
    if (n != 303)
        return 1;
    return 0;
}

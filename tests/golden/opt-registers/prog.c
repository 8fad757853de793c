/* Locals and arguments used often are kept in registers; a local whose
   address is taken stays in memory, as do the words above it (an array
   reaches upwards from its first word), and around a call the registers
   are stored and loaded again. */
int g;

set(p, v)
int *p, v;
{
    *p = v;
}

sum(n)
int n;
{
    int t, i, s;
    s = 0;
    for (i = 0; i < n; i++)
        s = s + i;
    set(&t, s);
    for (i = 0; i < n; i++)
        g = g + t + s;
    return s;
}

main()
{
    return sum(6);
}

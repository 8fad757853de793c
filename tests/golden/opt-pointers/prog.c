/* Pointers kept in registers are used where they are: "*p++" is one
   auto-increment operand, a byte copied through a pointer goes from
   memory to memory, and the string copy loop is two instructions. */
char buf[8];
int words[4];

copy(d, s)
char *d, *s;
{
    while (*d++ = *s++)
        ;
}

length(s)
char *s;
{
    int n;
    n = 0;
    while (*s++)
        n++;
    return n;
}

fill(p, n)
int *p, n;
{
    while (n--)
        *p++ = n;
}

main()
{
    copy(buf, "abc");
    fill(words, 4);
    return length(buf) + words[0];
}

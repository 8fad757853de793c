/* String copy: a 60-character string copied 200 times through char
   pointers, then checked. */
char src[] = "The quick brown fox jumps over the lazy dog, twice or more.";
char dst[80];

copy(d, s)
char *d, *s;
{
    while (*d++ = *s++)
        ;
}

main()
{
    int i;
    char *p, *q;
    for (i = 0; i < 200; i++)
        copy(dst, src);
    p = dst;
    q = src;
    while (*q)
        if (*p++ != *q++)
            return 1;
    return *p;
}

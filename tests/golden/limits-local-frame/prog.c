/* The largest frame, 32,766 bytes, is reserved and released; one that
   would reach 32,768 bytes is reported, its name not allocated. */
fits()
{
    int a[16382];
    int i;
    i = 1;
    return i;
}

full()
{
    int a[16383];
    int i, j;
    return 0;
}

inner()
{
    char c[32760];
    {
        int k[3];
        int n;
    }
}

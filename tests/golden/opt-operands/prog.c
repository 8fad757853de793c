/* Right operands that are constants, globals and locals are used in
   place: no push and pop around them. */
int g, a[4];

f(x, y)
int x, y;
{
    g = x + 5;
    g = g - y;
    g = x + y;
    g = x & 12;
    g = a[x] | g;
    a[y] = g ^ x;
    return g;
}

main()
{
    return f(1, 2);
}

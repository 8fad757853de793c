/* The last return in f is reached only when a is zero, so it returns 0. */
g()
{
    int x, y, z;
}
f(a)
int a;
{
    int i;
    if (a)
        return i;
    return a;
}

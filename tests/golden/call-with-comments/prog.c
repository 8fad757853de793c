/* g passes two arguments to f, which declares no parameters and reads neither. */
int a;
f()
{
}
g()
{
    f(a, 1);
}

int x, y;
f()
{
    int i;
    x = 1
}
g()
{
    if x) y = 1;
    if (x y = 2;
}
h()
{
    int i;
    i = 1;
    int late;
}
k()
{
    int i;
    goto i;
    goto 5;
    {
        int after;
    }
}
n()
{
    {
        int k;
        goto out;
    }
out:
    ;
}
m()
{
    int j;
    j = 2;

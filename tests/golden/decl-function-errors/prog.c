int twice();
twice()
{
}
int gv;
gv()
{
}
5bad() { }
m1(a b)
int a, b;
{
}
m2(x, y)
int x;
{
}
m3(p)
int q;
{
}
m4(a, a)
int a;
{
    int l, l;
    ;
}
m5 )
{
}
int f2() { }

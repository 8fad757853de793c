/* Evaluates expressions and drops their values; a || b && c groups as a || (b && c). */
int a, b, c;
int *p, *q;
cmp()
{
    p < q;
}
muldiv()
{
    a * b / c;
}
pad()
{
}
logic()
{
    a || b && c;
}

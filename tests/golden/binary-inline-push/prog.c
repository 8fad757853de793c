/* Evaluates its expressions and drops the results, so no variable changes. */
int a, b, i;
int *p, *q;
f()
{
    a | b;
    a & b;
    p + i;
    p - q;
}

/* Only one of b and c is read: b when a is nonzero, otherwise c. */
int x, a, b, c;
e()
{
}
f()
{
    x = a ? b : c;
}

/* c and d arrive as pointers, so a write through them would reach the caller's arrays. */
f(a, b, c, d, e)
char a, *b;
int c[], *d[];
int (*e)();
{
    int i, *ip;
    char buf[5], *cp[2];
    int m[2][3];
    char s[];
    char *ps[];
    return i;
}
void g(void)
{
    return;
}
void *h(x)
char x;
{
    x;
}
int k();

/* Steps ints, a pointer and chars by one, then evaluates unary and index expressions whose values
   are dropped. */
int i, *p, x, a[5], m[3][10], j;
char ch;
f()
{
    char c;
    int u, v;
    ++i;
    i++;
    p--;
    ch++;
    c--;
    -x;
    ~x;
    !x;
    a[i];
    m[i][j];
}

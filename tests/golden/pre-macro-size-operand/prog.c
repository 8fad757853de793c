/* The macro N serves both as an array size, 10, and as an operand in an expression. */
#define N 10
#define TWO 2x
int a[N];
main()
{
    int x;
    char buf[N];
    x = N + TWO;
}

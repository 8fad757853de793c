/* MAX gives bm0 its 100 chars, and main returns the same 100 through i. */
#define MAX 100
#define NAME abc
int an0;
char bm0[MAX];
int ab, ba;
main()
{
    int i;
    char *p;
    int arr[2];
    i = MAX;
    return i;
}
f(n)
int n;
{
    int k;
    break;
    k = n;
    return;
}

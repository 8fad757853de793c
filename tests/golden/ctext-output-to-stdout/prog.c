/* Passes the global n through a local, so main returns n unchanged. */
int n;
main()
{
    int i;
    i = n;
    return i;
}

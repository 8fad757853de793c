/* Adds one to a global and keeps the sum only in a local. */
int n;
main()
{
    int i;
    i = n + 1;
}

/* Here main stores 1 in the global n and returns no value. */
int n;
main()
{
    n = 1;
}

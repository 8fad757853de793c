/* Stores 1 in a global, then main ends without a return statement. */
int a;
main()
{
    a = 1;
}

/* main has a single statement, which works on the global x. */
int x;
main()
{
x = 1}

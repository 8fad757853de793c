/* main and f have no locals and work only on the shared global x. */
int x;
main()
{
x = 1}
f()
{
x = 2 x;
}

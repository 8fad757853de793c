/* an error is reported on standard error and in the assembly */
int a[x];
main()
{
  a[0] = 1;
}

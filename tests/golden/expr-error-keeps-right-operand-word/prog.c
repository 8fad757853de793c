/* g without parentheses stands for the function's address; the last statement reads x and drops
   it. */
int x, a;
g() { }
main()
{
  x = a + g + ;
  x;
}

/* Calls f twice with a as the first argument, the second call split over two lines. */
int a;
main()
{
  f(a, );
  f(a,
  );
}

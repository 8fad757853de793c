/* errors */
int 1x;
int a a;
main( {
  x = ;
  1 = 2;
  int late;
  }}
#endif
char "c";

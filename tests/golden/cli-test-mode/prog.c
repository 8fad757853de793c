/* one program for every option */
#define MAX 10
int my_var;
char msg[] = "hi";
main()
{
  int i;
  i = my_var + MAX;
  return i;
}

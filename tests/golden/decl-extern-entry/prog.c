/* x and e1 are both defined in another module; main copies one to the other. */
extern x;
extern char *p;
extern int e1, e2();
extern char buf[];
entry main, sub;
main()
{
    x = e1;
}

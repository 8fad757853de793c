/* Assigns from a global, a constant, a pointer's target and the fixed address 0x8300; in a = b =
   0, b is set first. */
int x, y;
char c, *p;
int a, b;
f()
{
    int i;
    x = y;
    i = 5;
    c = *p;
    a = b = 0;
    x = *0x8300;
}

_
/* declarations: globals with initialisers, arrays, pointers, extern, entry */
#define N 4
#define M 0x10
char c;
int i, j;
int *p;
char *s = "text";
int tab[N] = {1, 2, 3, 4};
int grid[2][3];
int *ptrs[3];
char buf[] = "abc";
int k = -5;
char ch = 'x';
extern int ext1, ext2[];
extern char *name();
entry i, tab;
f(a, b, q)
int a;
char b;
int *q;
{
    int loc, arr[N];
    char cl;
    return a + b + *q;
}
void g() { }

#define N 3
int a[N];
main()
{
    a[1] = N;
#asm
    NOP
#endasm
}

#define
SIZE 3
#define EMPTY
#define HEX 0x10
#define LONGNAME1 5
#define SIZE 9
int a[SIZE];
int x;
main()
{
    x = EMPTY;
    /* LONGNAME1 and LONGNAME2 agree in their first eight characters; where only those count, the
       sum is 16 + 5 = 21. */
    x = HEX + LONGNAME2;
}

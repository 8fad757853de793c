/* each warning on the code that has its trap */
#define NEG -1
#define SUM 10+2
int counter1;
int table[4];

main()
{
    int a, b, c, *p;
    a = 6; b = 4; c = 2;
    counter2 = a * b / c;
    counter1 = a * b % c;
    a = b || c;
    b = (a && c) + 1;
    c = NEG + SUM;
    p = 1 + table;
    helper(a);
    return a;
}

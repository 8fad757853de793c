/* the nearest correct form of each trap: no warning */
#define MINUS 1
#define TEN 10
extern helper();
int count1, count2;
int table[4];

main()
{
    int a, b, c, *p;
    a = 6; b = 4; c = 2;
    count2 = (a * b) / c;
    count1 = a * (b / c);
    if (a || b) c = 1;
    while (a && !(b || c)) a = 0;
    a = !(b && c);
    c = TEN - MINUS;
    p = table + 1;
    putchar(a);
    helper(a);
    local(b);
    return a;
}

local(x)
int x;
{
    return x;
}

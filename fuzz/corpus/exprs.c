?
/* expressions */
int g, a[5], *p;
char s[10];
int m2[3][4];
calc(x, y)
int x, y;
{
    int r;
    r = x + y * 2 - (x / y) % 3;
    /* Groups as (x << 2) | (((y >> 1) & 0xFF) ^ ~x), since & binds before ^ and ^ before |. */
    r = x << 2 | y >> 1 & 0xFF ^ ~x;
    r = x == y || x != y && x < y;
    r = x <= y ? x >= y : x > y;
    r = !x + -y;
    r = ++x + --y + x++ + y--;
    p = &a[2];
    *p = a[1] = g = 3;
    r = s[0] + m2[1][2];
    r = calc(r, 1) + putchar('\n');
    r = "str"[1];
    r = 'ab';
    return r;
}

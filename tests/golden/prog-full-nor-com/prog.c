#define SIZE 4
int tab[SIZE];
int mat[2][3];
char buf[8];
char *msg = "ok";
int cnt, *ip, fp;

sum(a, n)
int *a;
int n;
{
    int s, i;
    s = 0;
    for (i = 0; i < n; i++)
        s = s + a[i];
    return s;
}

main()
{
    int x, y;
    char c;
    x = sum(tab, SIZE);
    /* Operators of equal rank group from the left: x = 5 gives 15, then 7, then 2. */
    y = x * 3 / 2 % 5;
    ip = &tab[1];
    *ip = -x + ~y - !cnt;
    /* The mask keeps the index within 0..7, the bounds of buf, even for a negative x. */
    c = buf[x & 7];
    mat[1][2] = x << 2 | y >> 1 ^ 0x0F;
    if (x == y || x != 0 && y <= 10)
        cnt++;
    else
        --cnt;
    while (x > 0) {
        x--;
        /* From x = 7, the passes that leave 6 and 5 skip the increment, and those that leave 4
           down to 0 raise y five times. */
        if (x >= 5) continue;
        ++y;
    }
    do
        y = y - 1;
    while (y < x);
    switch (c) {
    case 'a':
        cnt = x ? y : 1;
        break;
    case -1:
        /* Jumps past the call through fp and the puts, straight to the closing assembly and the
           return. */
        goto done;
    default:
        c = *msg;
    }
    fp = sum;
    fp(ip, 1);
    puts("bye");
done:
#asm
    NOP
#endasm
    return x - y;
}

 
/* statements */
main()
{
    int i, n, *p;
    n = 0;
    if (n == 0) n = 1; else n = 2;
    while (n < 10) { n++; if (n == 5) continue; if (n > 8) break; }
    do n--; while (n);
    for (i = 0; i < 3; i++) n = n + i;
    for (;;) break;
    /* Here n is 3 (0 + 0 + 1 + 2), so case 3 sets 4 and falls through to default, which leaves 0. */
    switch (n) {
    case 1: n = 2; break;
    case 2:
    case 3: n = 4;
    default: n = 0;
    }
top:
    if (n) goto top;
    ;
    { int inner; inner = n; }
    return n;
}

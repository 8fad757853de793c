/* Shared by the test programs: check(n, got, want) prints a line for a
   wrong value and counts it; report() prints "ok" when nothing failed
   and gives the failure count, which main returns as the exit status. */
int nfail;

putstr(s)
char *s;
{
    while (*s)
        putchar(*s++);
}

putnum(n)
int n;
{
    if (n < 0) {
        putchar('-');
        if (n == -32768) {
            putstr("32768");
            return;
        }
        n = -n;
    }
    if (n >= 10)
        putnum(n / 10);
    putchar(n % 10 + '0');
}

check(n, got, want)
int n, got, want;
{
    if (got != want) {
        putstr("FAIL ");
        putnum(n);
        putstr(": got ");
        putnum(got);
        putstr(", want ");
        putnum(want);
        putchar('\n');
        nfail++;
    }
}

report()
{
    if (nfail == 0)
        puts("ok");
    return nfail;
}

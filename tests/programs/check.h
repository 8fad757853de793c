/* Shared by the test programs: check(n, got, want) prints the check's
   number and the value it got, and a line for a wrong value, which it
   counts; report() ends with a line that gives the number of checks run
   ("ok, 12 checks" when nothing failed) and returns the failure count,
   which main returns as the exit status. The expected output fixes every
   value and the count, so a check holds even when the comparison it makes
   is itself compiled wrongly. A program that draws on the screen defines
   QUIET first: its checks then print only their failures. */
int nfail;
int nchecks;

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
    nchecks++;
#ifndef QUIET
    putnum(n);
    putstr(": ");
    putnum(got);
    putchar('\n');
#endif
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
    if (nfail == 0) {
        putstr("ok, ");
    } else {
        putstr("FAILED ");
        putnum(nfail);
        putstr(" of ");
    }
    putnum(nchecks);
    puts(" checks");
    return nfail;
}

/* grid holds 2 * 16 = 32 ints; in f, t lives only in the inner block. */
int big[300];
int grid[2][16];
f()
{
    char buf[80];
    break;
    {
        int t;
        if (t) return 1;
    }
    continue;
    return 2;
}

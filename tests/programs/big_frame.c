/* The largest local frame, 32,766 bytes: both ends of the array and the
   local below it hold their values, and the caller's frame is intact
   after the return. */
#include "check.h"

deep(v)
int v;
{
    int a[16382];
    a[0] = v;
    a[16381] = v + 1;
    return a[0] + a[16381];
}

main()
{
    int keep;
    keep = 7;
    check(1, deep(20), 41);
    check(2, keep, 7);
    return report();
}

/* The eight queens: counts all 92 placements by recursive backtracking
   over three boolean arrays. */
#include "check.h"

char col[8], up[15], down[15];
int found;

place(r)
int r;
{
    int c;
    if (r == 8) {
        found++;
        return;
    }
    for (c = 0; c < 8; c++)
        if (!col[c] && !up[r + c] && !down[r - c + 7]) {
            col[c] = up[r + c] = down[r - c + 7] = 1;
            place(r + 1);
            col[c] = up[r + c] = down[r - c + 7] = 0;
        }
}

main()
{
    found = 0;
    place(0);
    check(1, found, 92);
    return report();
}

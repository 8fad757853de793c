/* With k at 1, continue goes back to the while test and skips k = 0; any other nonzero k leaves
   the switch and is cleared. */
int k;
main()
{
    while (k) {
        int t;
        switch (k) {
        case 1:
            continue;
        default:
            break;
        }
        k = 0;
    }
}

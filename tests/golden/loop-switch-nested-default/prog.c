/* default stands first but takes only unmatched values; from there the outer switch falls into
   case 5 and clears a. */
int a, b;
main()
{
    switch (a) {
    default:
        switch (b) {
        default:
            b = 1;
        case 2:
            ;
        }
    case 5:
        a = 0;
    }
    switch (b) {
    case 1:
        ;
    }
}

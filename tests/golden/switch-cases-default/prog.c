/* Switches on k without changing anything; 'a' and default share one empty statement. */
int k;
main()
{
    switch (k) {
    case 1:
        break;
    case 'a':
    default:
        ;
    }
}

/* Uses break, continue, case and default both outside and inside a switch on k. */
int k;
main()
{
    break;
    continue;
    case 3:
    default:
    switch (k) {
        int bad;
    case k:
        continue;
    default: ;
    default: ;
    case 4;
    }
    do ; (k);
}

/* Sets y through if statements with and without else, some of whose branches return early. */
int x, y;
main()
{
    if (x)
        y = 1;
    if (x)
        y = 2;
    else
        y = 3;
    if (x)
        return;
    else
        y = 4;
    /* Only x == 0 gets here, with y at 4, so the last else sets y to 0. */
    if (x == y)
        y = 5;
    else if (x)
        return 1;
    else
        y = x;
}

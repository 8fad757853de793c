/* A remainder by zero ends the run like a division by zero. */
main()
{
    int x, y;
    y = 0;
    x = -7 % y;
    return 3;
}

/* Constants by their cheapest instruction: CLR, SETO, INC, INCT, DEC;
   shifts by a constant count. */
int g, h;

main()
{
    g = 0;
    h = -1;
    g = h + 1;
    g = g + 2;
    h = h - 1;
    g = h << 3;
    h = g >> 2;
    return g;
}

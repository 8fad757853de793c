/* Calls through the int fp, whose value serves as the function's address. */
int fp, x, y;
f()
{
    fp(x, y);
}

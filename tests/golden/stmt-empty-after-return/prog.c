/* The function returns at once without a value, so the empty statement is never reached. */
f()
{
    int i;
    return;
    ;
}

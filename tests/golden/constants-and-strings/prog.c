/* skip leaves its endless loop at once; consts evaluates constants and drops them. */
int x;
skip()
{
    for (;;)
        break;
    if (x)
        ;
}
consts()
{
    10;
    0;
    0x1F;
    'AB';
    -1;
    "hello world";
    "at twelve";
}

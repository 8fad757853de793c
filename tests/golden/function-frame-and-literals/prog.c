/* In main, k exists only in the inner block, while i and buf last for the whole call. */
main()
{
    int i;
    char buf[5];
    ;
    {
        int k;
        ;
    }
}

sub(n)
int n;
{
    return;
}

hi()
{
    "hi";
}

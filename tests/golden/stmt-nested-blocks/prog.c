/* Each nested block has locals that end with it; the 1 in a passes to b and on to d[0]. */
int g;
main()
{
    int a;
    a = 1;
    {
        int b, c;
        b = a;
        {
            char d[3];
            d[0] = b;
        }
        c = 2;
    }
    {
        int e;
        if (a)
        {
            int f;
            return f;
        }
        e = 3;
    }
    g = a;
}

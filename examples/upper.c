/* upper.c: copies its input to its output in capital letters */
main()
{
    int c;
    while ((c = getchar()) != -1) {
        if (c >= 'a' && c <= 'z')
            c = c - 'a' + 'A';
        putchar(c);
    }
    return 0;
}

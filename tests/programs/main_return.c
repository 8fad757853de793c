/* The value that main returns is the exit status, its low 8 bits. */
main()
{
    puts("returning 263");
    return 263;
}

/* hello.c: prints a greeting through the run-time library */
#define LEN 5

char msg[] = "Hello";

main()
{
    int i;
    for (i = 0; i < LEN; i++)
        putchar(msg[i]);
    putchar('\n');
    return 0;
}

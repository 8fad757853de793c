/* name.c: asks for a name and greets its owner. On the TI-99/4A type
   on the screen; on the bare machine put the name in the input box. */
#define MAX 30
#define SIZE 31

char name[SIZE];

print(s)
char *s;
{
    while (*s)
        putchar(*s++);
}

main()
{
    int c, n;
    print("What is your name? ");
    n = 0;
    while ((c = getchar()) != -1 && c != '\n') {
        if (n < MAX) {
            name[n++] = c;
            putchar(c);
        }
    }
    name[n] = 0;
    putchar('\n');
    print("Hello, ");
    print(name);
    print("!\n");
    return 0;
}

char s[] = "ab
;
int c = 'x
;
main()
{
    puts("hi
    );
}

/* The string s carries bytes above 127, so its length in bytes depends on the source encoding. */
int a;
char *s = "cafÃ© ÿ";
main()
{
    a = é ;
    a = 'ÿ';
}
şş

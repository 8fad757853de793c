/* Both arrays arrive as pointers; t[1] lies five ints past t[0], so the 5 must be given. */
f(s, t)
char s[];
int t[][5];
{
    return;
}

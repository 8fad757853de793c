/*
 * A program of 57 lines with four globals, at most two locals, one
 * macro and no errors: the C-text option ends the output with the
 * statistics, the global symbol table and the macro pool.
 * filler line 1
 * filler line 2
 * filler line 3
 * filler line 4
 * filler line 5
 * filler line 6
 * filler line 7
 * filler line 8
 * filler line 9
 * filler line 10
 * filler line 11
 * filler line 12
 * filler line 13
 * filler line 14
 * filler line 15
 * filler line 16
 * filler line 17
 * filler line 18
 * filler line 19
 * filler line 20
 * filler line 21
 * filler line 22
 * filler line 23
 * filler line 24
 * filler line 25
 * filler line 26
 * filler line 27
 * filler line 28
 * filler line 29
 * filler line 30
 * filler line 31
 * filler line 32
 * filler line 33
 * filler line 34
 * filler line 35
 * filler line 36
 * filler line 37
 * filler line 38
 * filler line 39
 * filler line 40
 */
#define MAX 100

char buf[80];   /* a line buffer */
int count;      /* characters stored */
char *p;        /* the next free place */

main()
{
    int i, j;
    i = MAX;
    j = i;
}

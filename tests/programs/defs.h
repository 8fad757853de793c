/* Included by preproc.c. */
#define FOUR 4

defsum()
{
    return FOUR + 11;
}

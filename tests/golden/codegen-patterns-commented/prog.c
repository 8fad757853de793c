/* Mixes bare reads with stores; count is 100 by the time it is tested, so the if body runs and 100
   is returned. */
int count;
char flag;
int *ptr;
pat()
{
    int l1, l2, l3;
    char l4;
    count;
    flag;
    l1;
    l3;
    l4;
    count = 100;
    flag = count;
    l3 = l1;
    l4 = 0;
    count / l1;
    ptr + 1;
    if (count) {
        int k;
        k = 2;
    }
    return count;
}

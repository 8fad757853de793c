/* Bubble sort of a local array of 16 ints, copied in from an initialised
   global array and out to another global array; two nested loops and a
   swap through a temporary. */
int input[16] = {27, -3, 901, 14, 0, 5, -120, 77,
                 3, 3, 42, -1, 650, 8, 19, 2};
int output[16];

main()
{
    int a[16];
    int i, j, t;
    for (i = 0; i < 16; i++)
        a[i] = input[i];
    for (i = 0; i < 15; i++)
        for (j = 0; j < 15 - i; j++)
            if (a[j] > a[j + 1]) {
                t = a[j];
                a[j] = a[j + 1];
                a[j + 1] = t;
            }
    for (i = 0; i < 16; i++)
        output[i] = a[i];
    for (i = 1; i < 16; i++)
        if (output[i - 1] > output[i])
            return 1;
    if (output[0] != -120 || output[15] != 901)
        return 1;
    return 0;
}

/* Indexes and addresses formed once: elements read with neighbouring
   indexes, an element swapped with the next, constant indexes written in
   the instruction, and a register read in place of its copy. */
int r[8];

main()
{
    int a[4];
    int i, t;
    r[0] = 1;
    r[3] = 4;
    for (i = 2; i < 8; i++)
        r[i] = r[i - 1] + r[i - 2];
    for (i = 0; i < 3; i++)
        a[i] = r[i];
    i = 1;
    if (a[i] > a[i + 1]) {
        t = a[i];
        a[i] = a[i + 1];
        a[i + 1] = t;
    }
    return a[1] + r[7];
}

/* Bubble sort and insertion sort of int arrays, checked for order and
   for keeping every value. */
#include "check.h"

int data[12] = {5, -3, 12, 0, 99, -32768, 7, 7, 32767, -1, 42, 3};
int copy[12];

bubble(v, n)
int *v;
int n;
{
    int i, j, t;
    /* After pass i the largest i + 1 values are in place at the end, so the inner loop shrinks by
       i; its bound also keeps v[j + 1] inside the array. */
    for (i = 0; i < n - 1; i++)
        for (j = 0; j < n - 1 - i; j++)
            if (v[j] > v[j + 1]) {
                t = v[j];
                v[j] = v[j + 1];
                v[j + 1] = t;
            }
}

insert(v, n)
int v[];
int n;
{
    int i, j, t;
    for (i = 1; i < n; i++) {
        t = v[i];
        j = i - 1;
        /* The test of j must come first, as it stops v[-1] from being read when t is the smallest
           so far. The strict > leaves equal values, such as the two 7s, in their order. */
        while (j >= 0 && v[j] > t) {
            v[j + 1] = v[j];
            j--;
        }
        v[j + 1] = t;
    }
}

sorted(v, n)
int *v;
int n;
{
    int i;
    for (i = 1; i < n; i++)
        if (v[i - 1] > v[i])
            return 0;
    return 1;
}

main()
{
    int i, s1, s2;
    s1 = 0;
    /* The copy and the sum are taken before bubble reorders data in place. */
    for (i = 0; i < 12; i++) {
        copy[i] = data[i];
        s1 = s1 + data[i];
    }
    bubble(data, 12);
    insert(copy, 12);
    check(1, sorted(data, 12), 1);
    check(2, sorted(copy, 12), 1);
    check(3, data[0], -32768);
    check(4, data[11], 32767);
    s2 = 0;
    for (i = 0; i < 12; i++) {
        s2 = s2 + data[i];
        /* Both sorts must agree element by element; numbers 10 to 21 stay clear of checks 1 to 5. */
        check(10 + i, copy[i], data[i]);
    }
    check(5, s2, s1);
    for (i = 0; i < 12; i++) {
        putnum(data[i]);
        putchar(' ');
    }
    putchar('\n');
    return report();
}

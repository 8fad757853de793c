/* Declares one global array whose size is the name x rather than a number. */
int a[x];

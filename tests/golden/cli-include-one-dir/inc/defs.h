/* Defines d1 in the including source itself, ahead of that source's own array. */
int d1;
int d2[-3];

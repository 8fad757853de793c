/* Gives the including source one global int, fromh. */
int fromh;

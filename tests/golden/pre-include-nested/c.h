/* The innermost header of the chain, with one global int. */
int c1;

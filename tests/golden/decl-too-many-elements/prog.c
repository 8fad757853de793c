/* Defines two initialised globals; q holds the address of its string, not the characters. */
int mc[2] = {1, 2, 3};
char *q = "x";

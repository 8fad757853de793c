/* Defines one global int and no functions, so there is no code to run. */
int a;

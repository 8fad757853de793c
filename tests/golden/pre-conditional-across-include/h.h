/*
 * With NOPE undefined, the #else branch is taken and b is declared instead of a.
 */
#ifdef NOPE
int a;
#else
int b;

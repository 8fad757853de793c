/* Puts b1 before and b2 after the text of c.h. */
int b1;
#include c.h
int b2;

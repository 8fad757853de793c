!
/* includes itself: one level deep, units are limited */
int once;
#include "prog.c"
#include inc.h /* unquoted */
main() { once = 1; }

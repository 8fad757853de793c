/* Exercises macros, quoted and angle-bracket includes and nested conditionals, along with an
   #ifdef lacking a name and an unmatched #else. */
A
/* the preprocessor: defines, conditionals, includes */
#define SIZE 8
#define EMPTY
#include "inc.h"
#include "lib.h"
#ifdef SIZE
int big[SIZE];
#else
int small[1];
#endif
#ifndef UNDEF
int yes;
#ifdef UNDEF
int no;
#else
int nested;
#endif
#endif
#ifdef
#endif
#else
#include "missing.h"
#include <stdio.h>
main() { return incvar + SIZE; }

/* A is defined and NOPE is not, so a1, a3, b2 and c4 are declared. A group inside a skipped branch
   is skipped whole, even when its own condition holds. */
#define A 1
#ifdef A
int a1;
#ifndef A
int a2;
#else
int a3;
#endif
#else
int a4;
#ifdef A
int a5;
#else
int a6;
#endif
/* This lies in a skipped branch, so B stays undefined and b2 is declared below, not b1. */
#define B 2
#endif
#ifdef B
int b1;
#endif
#ifndef B
int b2;
#endif
#ifdef A
#ifdef NOPE
int c1;
#ifdef A
int c2;
#else
int c3;
#endif
#else
int c4;
#endif
#endif
#endif
#ifdefA
int d1;
#endif
main()
{
}

/* LONGNAMEX begins with all eight letters of LONGNAME, so whether a is declared depends on how
   many characters of a name count. */
#define LONGNAME 1
#ifdef LONGNAMEX
int a;
#endif
#ifndef
int b;
#else
int c;
#endif
/* c */ #ifdef Q
int d;

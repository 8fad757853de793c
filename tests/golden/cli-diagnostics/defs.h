int d1;
/* two
   lines */
int d2[q];
#ifndef UNDEFINED
int d3[-2];
#else
int d4[r];
#endif
int d5[s];

/* Shows that the first folder's first.h was taken; the other one would bring in wrong1. */
int from1;
int bad1[y];

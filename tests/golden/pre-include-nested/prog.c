/* The globals come out in the order of the nested text: p1, a1, b1, c1, b2, a2, p2. */
int p1;
#include "a.h"
int p2;

/* Declares a1 and a2 around b.h, so what b.h declares lands between them. */
int a1;
#include "b.h"
int a2;

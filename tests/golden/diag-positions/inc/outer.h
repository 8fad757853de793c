/* included from prog.c */
int o[x];
#include "inc/inner.h"

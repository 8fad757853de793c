/* defs.h is not in this folder but in the one given with -I */
#include "defs.h"
int after[x];

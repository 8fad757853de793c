/*
 * Declares c before the #endif and d after it, so d hangs on no condition.
 */
#include "h.h"
int c;
#endif
int d;

/* header comment
   second line */
#define ON 1
#ifdef OFF
int hidden;
#else
int shown;
#endif
#include "inc.h"
int last;

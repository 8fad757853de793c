/* Division by zero ends the run with a message on standard error and
   exit status 255; what was written before stays written. */
#include "check.h"

int zero;

main()
{
    int x;
    puts("before");
    x = 5 / zero;
    puts("after");
    return 0;
}

/* exit ends the run at once with its status; output written before it
   is kept. */
#include "check.h"

stop(n)
int n;
{
    puts("stopping");
    exit(n);
    puts("not reached");
}

main()
{
    puts("start");
    stop(3);
    puts("not reached either");
    return 0;
}

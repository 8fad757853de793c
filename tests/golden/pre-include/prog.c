/* Here main stores SIZE, which defs.h defines as 4, in the global before. */
int before;
#include "defs.h"
int after;
#include more.h
main()
{
    before = SIZE;
}

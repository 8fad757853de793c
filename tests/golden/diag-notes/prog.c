/* Declares int globals that the empty main neither reads nor changes. */
int counter1;
int counter2;
int total;
int total;
#include "missing.h"
main()
{
}

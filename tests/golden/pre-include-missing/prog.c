/* Declares a and b on either side of two includes, ahead of an empty main. */
int a;
#include "nofile.h"
#include <stdio.h>
int b;
main()
{
}

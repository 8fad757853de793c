/* positions of errors in the original text */
#include "inc/outer.h"
int counter;

main()
{
	counter = 1
	counter	= 2;
    if (counter == 2) { counter = 3 }
  counter = counter +	/* two
   lines */ ;
}

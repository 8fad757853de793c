#include "defs.h"
int shared;
/* a comment that runs
   over two lines */ int	late;
#include "more.h"
f(a)
int a;
{
	int count1;
	int a;
	int count2;
}
g()
{
	int count1;
	char count1;
}

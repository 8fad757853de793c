/* first.h is in both folders: the first -I wins; second.h is only in the
   second; local.h is in this folder, where the name as written is found */
#include "first.h"
#include "second.h"
#include "local.h"
int after[x];

/* errors in the main file and in an include file, each reported
   with the physical line on which its line began */
int a;
int b[x];
/* a comment
   spanning lines */ int c[y];
#ifdef UNDEFINED
int skipped[z];
#endif
int d[-1];
#include "defs.h"
int e[w];
int v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15, v16,      w[t];
int g[2][];
#endif
main()
{
  int i;
  i = 1 +
    ;
}

/* SIZE must be defined on the command line; defining DEBUG there also adds the global debug. */
int buf[SIZE];
#ifdef DEBUG
int debug;
#endif
int bad[x];

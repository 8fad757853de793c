/* Shows that a quoted include looks beside prog.c before the -I folders. */
int here;

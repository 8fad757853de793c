/* These are definitions, not externs, so the including source owns the storage. */
int shared;
char buffer[10];

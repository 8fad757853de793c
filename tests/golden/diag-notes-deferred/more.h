/* Included partway through prog.c, so its names meet those prog.c has already declared. */
int late;
int   shared;

/* Appears only if the local.h beside prog.c was passed over for this one. */
int wrong2;

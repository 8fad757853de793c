/* Appears only if the second -I folder was searched before the first. */
int wrong1;

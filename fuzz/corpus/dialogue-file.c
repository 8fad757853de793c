/* Five n answers, then prog.c as the input name and an empty line. */
Ån
n
n
n
n
prog.c


/* Typed source with an invalid declaration, then q and y where an error pause reads answers. */
n
n
n
n
n

prog.asm
int 1;
q
y
int after;

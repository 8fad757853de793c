/* Typed answers, an empty input name, then a source with syntax errors in both main lines. */
y
n
y
n
n

prog.asm
int x;
main() { x = 1 }

main() { x = ; }
q

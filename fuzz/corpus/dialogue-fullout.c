/* After five answers an empty input name makes the source follow, with main defined three times. */
…n
n
n
n
n

prog.asm
int x;
main() { x = 1; }
main() { x = 2; }
main() { x = 3; }

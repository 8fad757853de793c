/* a line longer than the line buffer */
int aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa, bbbbbbbbbbbb;
char *s = "unterminated
main() { return 0x7FFF + 32767 + 99999; }
/* open comment

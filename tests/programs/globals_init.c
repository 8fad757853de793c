/* Global initialisers of every kind: numbers (decimal, hexadecimal,
   negative, character constants), lists for int and char arrays, partly
   filled arrays, unsized arrays, strings for char arrays and for
   pointers, and arrays of string pointers. */
#include "check.h"

int x = 5;
int neg = -300;
int hex = 0x7FFF;
char c = 'a';
char cmax = 255;
int a[5] = {1, 2};
int v[] = {10, 20, 30};
int m[2][3] = {1, 2, 3, 4, 5, 6};
char s[10] = "hi";
char t[] = "there";
char l[4] = {'x', 'y', 0};
char *msg = "ok";
char *names[3] = {"ab", "cd"};
int *ip;
int after;
int zero[3];

main()
{
    char *p;
    check(1, x, 5);
    check(2, neg, -300);
    check(3, hex, 32767);
    check(4, c, 97);
    check(5, cmax, 255);
    check(6, a[0] + a[1], 3);
    check(7, a[2] + a[3] + a[4], 0);
    check(8, v[2], 30);
    check(9, m[1][0], 4);
    check(10, m[0][2], 3);
    check(11, s[0], 'h');
    check(12, s[2], 0);
    check(13, s[9], 0);
    check(14, t[4], 'e');
    check(15, t[5], 0);
    check(16, l[1], 'y');
    check(17, msg[1], 'k');
    p = names[1];
    check(18, p[1], 'd');
    check(19, names[2], 0);
    check(20, ip, 0);
    check(21, after, 0);
    check(22, zero[0] + zero[1] + zero[2], 0);
    /* Storage is writable and separate. */
    x = 6;
    s[0] = 'H';
    check(23, x, 6);
    check(24, t[0], 't');
    return report();
}

/* Elements left out of a list are zero, so a holds 1, 2, 0, 0, 0; an empty dimension is counted
   from its list, so v has 3. */
int x = 5;
int neg = -7;
int hx = 0x1F;
char ch = 'a';
char esc = '\n';
int a[5] = {1, 2};
int v[] = {1, -2, 3};
int big[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
char s[10] = "hi";
/* Takes four bytes, as the ending zero counts towards the size. */
char us[] = "abc";
char cl[] = {65, 'B', 0x43};
char *sp = "xy";
char *names[3] = {"ab", "cd"};
char *nu[] = {"p", "q"};
int m[2][2] = {1, 2, 3, 4};
char tight[2] = "abc";
int ml[3] = {
    7,
    8 };
char cb[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

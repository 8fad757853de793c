int dup;
char dup;
int 5x;
int nc[k];
int neg[-3];
int dn[2][];
int mb[3;
int mc[3] = {1, 2;
int ms = "str";
int *ip = 5;
int nk = k;
int nosemi
int after;
extern int y = 1;

/* definitions */
#define SIZE 4
int inc[SIZE];

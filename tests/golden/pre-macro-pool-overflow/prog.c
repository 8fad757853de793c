/* Seventeen macros with the same 57-character body put 969 characters of replacement text ahead of
   the short macro LATE. The two arrays then take their sizes from the first macro and from the
   last. */
#define M01 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M02 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M03 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M04 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M05 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M06 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M07 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M08 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M09 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M10 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M11 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M12 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M13 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M14 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M15 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M16 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
#define M17 9 abcdef abcdef abcdef abcdef abcdef abcdef abcdef abcdef
/* A store of macro text that is full by now has no room left for this definition. */
#define LATE 7
int a[M01];
/* The size is 7 only if the definition of LATE was taken in. */
int c[LATE];

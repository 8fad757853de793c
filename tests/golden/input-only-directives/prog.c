/* only directives: nothing to compile, an empty program */
#define A 1
#ifdef A
#define B 2
#else
#define C 3
#endif
#ifndef B
#endif

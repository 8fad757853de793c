/* With no type named, p is an external pointer to int. */
extern *p;
entry 9x, ok;

/* One leading byte of run flags, then at once a tiny source that sets a global. */
€int v;
main() { v = 1; }

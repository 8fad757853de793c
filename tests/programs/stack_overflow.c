/* Recursion without end: the call routine notices that the stack has run
   into the program and ends the run with "stack overflow" and status 255
   instead of overwriting the code. */
int depth;

down(n)
int n;
{
    int pad[8];
    depth++;
    pad[0] = n;
    return down(n + 1) + pad[0];
}

main()
{
    puts("going down");
    down(0);
    puts("not reached");
    return 0;
}

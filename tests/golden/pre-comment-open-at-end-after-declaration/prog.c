int a;
int b; /* this comment is never
closed

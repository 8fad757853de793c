int in1;
  int in2[ /* a comment */ y];

/* After the leading number, declares x and has main set it to 1. */
123
int x;
main(){x=1;}

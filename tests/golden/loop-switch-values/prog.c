/* Labels are constants in several forms: 0x10 is 16 and -N is -10, which falls into default and
   sets r to 0. */
#define N 10
int k, r;
main()
{
    switch (k) {
    case -1:
        r = 1;
        break;
    case 'z':
    case 0x10:
        switch (r) {
        case 2:
            r = 3;
        }
        break;
    case -N:
    default:
        r = 0;
    }
}

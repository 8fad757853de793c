/* In this language the right operand of * takes in every following *, /
   and %: a * b / c is a * (b / c) and a * b % c is a * (b % c), while
   a / b * c is (a / b) * c. */
#include "check.h"

main()
{
    int a, b, c;
    a = 10;
    b = 7;
    c = 2;
    check(1, a * b / c, 30);
    check(2, a / c * b, 35);
    check(3, a * b % c, 10);
    check(4, a % b * c, 6);
    check(5, (a * b) / c, 35);
    check(6, a * b * c, 140);
    check(7, 100 / 10 / 5, 2);
    check(8, 100 % 30 % 7, 3);
    check(9, a * b / c + 1, 31);
    check(10, 2 + a * b / c, 32);
    return report();
}

/* 16-bit addition, subtraction, multiplication and negation wrap around. */
#include "check.h"

int big, small;

main()
{
    int a, b;
    big = 32767;
    small = -32768;
    check(1, big + 1, -32768);
    check(2, small - 1, 32767);
    /* +32768 does not fit in a signed word, so the negation gives -32768 back. */
    check(3, -small, -32768);
    check(4, big + big, -2);
    a = 300;
    b = 300;
    /* 90000 - 65536 = 24464, the low 16 bits of the product. */
    check(5, a * b, 24464);
    check(6, -a * b, -24464);
    check(7, 256 * 256, 0);
    /* The product is 65535, all 16 bits set, which reads as -1. */
    check(8, 255 * 257, -1);
    check(9, 0xFFFF, -1);
    check(10, 32768, -32768);
    check(11, 65535 + 2, 1);
    a = -7;
    check(12, a * a, 49);
    check(13, a * -a, -49);
    check(14, 1000 - 3000, -2000);
    check(15, a - -a, -14);
    b = 12345;
    /* 123450 less twice 65536 is -7622. */
    check(16, b * 10, -7622);
    check(17, 0 - b, -12345);
    check(18, 7 * 0, 0);
    check(19, 0x7FFF * 2, -2);
    check(20, -1 * -1, 1);
    return report();
}

/* Declares forty int locals in one frame; the goto leaves before the store to a39 is reached. */
main()
{
    int a01, a02, a03, a04, a05, a06, a07, a08, a09, a10;
    int a11, a12, a13, a14, a15, a16, a17, a18, a19, a20;
    int a21, a22, a23, a24, a25, a26, a27, a28, a29, a30;
    int a31, a32, a33, a34, a35, a36, a37, a38, a39, a40;
    goto out;
    a39 = 1;
}

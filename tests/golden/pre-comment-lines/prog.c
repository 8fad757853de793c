int a; /* opened here
   still inside *
/ still inside, the comment ends here */ int b;
in/**/t c;
/* a whole line */
main()
{
    a = /* split
    */ b;
}

/* A negative exit status keeps its low 8 bits: exit(-2) gives 254. */
main()
{
    exit(-2);
}

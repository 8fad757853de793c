/* Jumps: a conditional jump over a branch becomes one inverted jump,
   branches that reach become JMP, jumps to jumps go straight to the end
   and code after a return is dropped. */
int n, k;

main()
{
    for (k = 0; k < 5; k++) {
        if (k == 3)
            break;
        n = n + k;
    }
    do {
        n--;
    } while (n > 2);
    return n;
    n = 5;
}

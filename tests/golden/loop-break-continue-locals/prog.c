/* Leaves blocks that have locals of their own; each break or continue acts on the nearest loop, so
   the last break ends the outer while. */
main()
{
    int i;
    while (i) {
        int a;
        for (;;) {
            int b[2];
            if (a) break;
            continue;
        }
        do {
            char c;
            if (c) continue;
            break;
        } while (a);
        break;
    }
}

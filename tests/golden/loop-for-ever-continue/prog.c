/* Does not return: continue goes straight back to the top of a loop without a condition. */
f()
{
    for (;;) {
        continue;
    }
}

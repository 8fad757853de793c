/* Statements nested some two hundred deep, of every kind, compile (the
   nesting limit itself is tried by the command-line tests). */
int x;
/* Runs five deeply nested constructs one after another on the single global x, with plain stores
   between them so that the later ones start from a known value: 3 before the braces, 5 before the
   else-if chain and 6 before the last if chain. x starts at zero like any global, so on a first
   run the two opening if chains stop at their first test and the stores of 1 and 2 are skipped. */
main()
{
    /* 198 nested ifs: main's block and the last statement make 200 levels */
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)
        x = 1;
    /* Each if is the whole body of the one before it, so the chain nests instead of running in
       sequence: 17 lines of 12 and the single one below give 17 * 12 + 1 = 205 ifs around the
       store of 2. A semicolon anywhere in between would end the chain there and lose the depth. */
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)
        x = 2;
    /* Stands outside both chains, so it runs whatever their tests gave. */
    x = 3;
    {{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{
    {{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{
    {{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{
    {{{{{{{{{{{{{{{{{{{{{{{{{{{{{{
        /* The innermost block. The brace in quotes is a character of a string and closes nothing;
           counting it as a real one would end the blocks one too early. x receives the string's
           address here, so it has no useful number until it is set again below. */
        x = 4; { x = "}"; }
    }}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}
    }}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}
    }}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}}
    }}}}}}}}}}}}}}}}}}}}}}}}}}}}}}
    /* Back at the level of main's own body. 5 is nonzero, which decides the path through the chain
       that follows. */
    x = 5;
    /* Each else takes the next if as its statement, so this nests to the right: 41 lines of 5 make
       205 ifs. The body x; only reads x, and the closing x-- belongs to the last else, reached
       only if x is zero at every test. With x at 5 the first branch is taken, the rest is passed
       over and x stays 5. */
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
    if(x)x;else if(x)x;else if(x)x;else if(x)x;else if(x)x;else
        x--;
    /* Must be positive: it lets every if below pass and sets the number of turns of the loop
       inside them. */
    x = 6;
    /* 16 lines of 12 ifs and one of 7 make 16 * 12 + 7 = 199, this time around a do loop instead
       of a store. The loop takes x from 6 to 0 in six turns; the ifs are not tested again between
       turns, only the while is. */
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)if(x)
    if(x)if(x)if(x)if(x)if(x)if(x)if(x)
        do x--; while (x);
    /* Replaces the zero that the loop leaves, so x is 7 when main ends. */
    x = 7;
}
/* Returns the shared x as it stands, 7 if called after main. It is at file level only because
   every block in main is closed; with one brace too few it would fall inside main. */
g()
{
    return x;
}

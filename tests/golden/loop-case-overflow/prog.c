/* Nests one switch on k in another so that many case labels are open at once: 1 to 30 in the
   outer, then 31 to 60 in the inner. */
int k;
main()
{
    switch (k) {
    case 1: case 2: case 3: case 4: case 5: case 6:
    case 7: case 8: case 9: case 10: case 11: case 12:
    case 13: case 14: case 15: case 16: case 17: case 18:
    case 19: case 20: case 21: case 22: case 23: case 24:
    case 25: case 26: case 27: case 28: case 29: case 30:
    /* The outer switch is not finished yet, so its 30 labels must be kept while the inner ones are
       gathered. k is unchanged, so a value that got here by 1 to 30 matches none of 31 to 60. */
    switch (k) {
    case 31: case 32: case 33: case 34: case 35: case 36:
    case 37: case 38: case 39: case 40: case 41: case 42:
    case 43: case 44: case 45: case 46: case 47: case 48:
    case 49: case 50: case 51: case 52: case 53: case 54:
    case 55: case 56: case 57: case 58: case 59: case 60:
    case x:
    }
    /* Belongs to the outer switch again, as the inner one has closed. */
    case 99: ;
    }
}

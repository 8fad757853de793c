/* Shows that the search goes on to the second folder when the first lacks the name. */
int from2;

int bad2[z];

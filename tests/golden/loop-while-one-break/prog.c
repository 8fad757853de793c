/* Enters the endless loop once and leaves at the break, before a second pass. */
f()
{
    while (1) {
        break;
    }
}

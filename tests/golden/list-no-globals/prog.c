/* no globals here */
entry start;
#asm
START  B  @START
#endasm

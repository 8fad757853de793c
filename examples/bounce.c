/* bounce.c: a ball that bounces around the TI-99/4A's screen, drawn as
   a sprite in graphics mode I, one step a frame (choose the TI-99/4A
   target; Stop ends it) */
#include "ti99.h"

char ball[8];

main()
{
    int x, y, dx, dy;
    ball[0] = 60; ball[1] = 126; ball[2] = 255; ball[3] = 255;
    ball[4] = 255; ball[5] = 255; ball[6] = 126; ball[7] = 60;
    graph1();
    chrdef(128, ball);
    puts("mz7 on the TI-99/4A");
    x = 40; y = 60; dx = 2; dy = 1;
    while (1) {
        sprite(0, 128, DRED, y, x);
        vsync();
        x = x + dx;
        y = y + dy;
        if (x <= 0 || x >= 248)
            dx = -dx;
        if (y <= 8 || y >= 184)
            dy = -dy;
    }
}

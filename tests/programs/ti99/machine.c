/* The machine library in graphics mode I: character patterns and colour
   sets, video RAM bytes and blocks, two sprites (the lower-numbered one in
   front), the backdrop, the joystick, the sound chip and the frame. The
   picture at the end is compared with machine.png. */
#include "ti99.h"
#define QUIET
#include "check.h"

char ship[8] = {24, 60, 126, 255, 255, 126, 36, 66};
char ball[8] = {60, 126, 255, 255, 255, 255, 126, 60};
char block[8] = {255, 129, 129, 129, 129, 129, 129, 255};
char buf[6];

main()
{
    int i;
    graph1();
    tcolor(WHITE, DBLUE);
    for (i = 4; i < 16; i++)
        gcolor(i, WHITE, TRANSP);
    chrdef(128, ship);
    chrdef(129, ball);
    chrdef(136, block);
    gcolor(17, LYELLO, DRED);
    vfill(10 * 32 + 4, 136, 24);
    vsbw(5 * 32 + 3, 'X');
    check(1, vsbr(5 * 32 + 3), 'X');
    vmbw(7 * 32 + 3, "HELLO", 5);
    vmbr(7 * 32 + 3, buf, 5);
    check(2, buf[4], 'O');
    check(3, vsbr(10 * 32 + 27), 136);
    check(4, vsbr(10 * 32 + 28), ' ');
    sprite(0, 128, LRED, 60, 100);
    sprite(1, 129, MGREEN, 64, 104);
    check(5, joyst(1), 0);
    check(6, joyst(2), 0);
    sound(159);
    sound(191);
    sound(223);
    sound(255);
    vsync();
    vsync();
    locate(20, 3);
    return report();
}

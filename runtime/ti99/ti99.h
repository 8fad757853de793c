/* The TI-99/4A machine library: the VDP, sprites, joysticks, sound and
   the frame. Include this file in a program for the TI-99/4A; the
   functions are in the library's machine module. Names are significant
   to six characters. Every function returns 0 unless it says otherwise.

   Video RAM: in text mode (40 x 24, the mode a program starts in) the
   screen image is at 0 and the character patterns at 2048 (>0800). In
   graphics mode I (32 x 24) the screen image is at 0, the sprite
   attribute list at 768 (>0300), the colour table at 896 (>0380) and the
   patterns, which the sprites use too, at 2048. */

/* vwtr(reg, value): writes value (0-255) to VDP register reg (0-7). */
/* vsbw(addr, byte): writes byte to video RAM at addr (0-16383). */
/* vsbr(addr): the byte (0-255) of video RAM at addr. */
/* vmbw(addr, buf, n): writes the n bytes at buf to video RAM from addr. */
/* vmbr(addr, buf, n): reads n bytes of video RAM from addr into buf. */
/* vfill(addr, byte, n): writes byte to n bytes of video RAM from addr. */
/* chrdef(code, pat): the 8 bytes at pat (a char array) become the
   pattern of character code (0-255): top row first, the leftmost pixel
   in the high bit; text mode shows the left six pixels. */
/* tcolor(fg, bg): register 7: the text colour of text mode and the
   backdrop around the screen, colours 0-15. */
/* gcolor(set, fg, bg): graphics mode I: the colours of set (0-31, the
   characters set*8 to set*8+7), fg for the pattern's pixels and bg for
   the rest; colour 0 (transparent) shows the backdrop. */
/* graph1(): switches to graphics mode I: every set black on transparent,
   a cyan backdrop, no sprites, the screen blank, the cursor at the top
   left; putchar and the others then use 32 columns. Patterns stay. */
/* textmd(): back to text mode as at the start: the library's character
   set again, white on dark blue, the screen blank, the cursor home. */
/* sprite(n, pat, colour, y, x): sprite n (0-31) shows 8 x 8 pattern pat
   in colour at pixel row y (0-191) and column x (0-255) of its top left
   corner. Sprites show from number 0 up to the first not put since
   graph1, so number them from 0; a y of 208 hides it and all above. */
/* joyst(n): joystick n (1 or 2): the sum of JFIRE, JLEFT, JRIGHT,
   JDOWN and JUP for what is held. */
/* sound(byte): writes byte to the sound chip (TMS9919). */
/* vsync(): waits for the start of the next frame (60 a second). */
extern vwtr(), vsbw(), vsbr(), vmbw(), vmbr(), vfill(), chrdef();
extern tcolor(), gcolor(), graph1(), textmd(), sprite();
extern joyst(), sound(), vsync();

/* Colours. */
#define TRANSP 0
#define BLACK 1
#define MGREEN 2
#define LGREEN 3
#define DBLUE 4
#define LBLUE 5
#define DRED 6
#define CYAN 7
#define MRED 8
#define LRED 9
#define DYELLO 10
#define LYELLO 11
#define DGREEN 12
#define MAGENT 13
#define GRAY 14
#define WHITE 15

/* Joystick bits. */
#define JFIRE 1
#define JLEFT 2
#define JRIGHT 4
#define JDOWN 8
#define JUP 16

/* Keys that getchar, gets and poll give besides the printable ones:
   ENTER gives 10, CTRL with a letter 129-154. */
#define KAID 1
#define KCLEAR 2
#define KDEL 3
#define KINS 4
#define KQUIT 5
#define KREDO 6
#define KERASE 7
#define KLEFT 8
#define KRIGHT 9
#define KUP 11
#define KDOWN 12
#define KBEGIN 14
#define KBACK 15
#define KPROCD 16

/* Video RAM addresses. */
#define VSCRN 0
#define VSPRAT 768
#define VCOLOR 896
#define VPATT 2048

* The machine library of the TI-99/4A: the VDP, the sprites, the
* joysticks, the sound chip and the frame, for C programs. ti99.h declares
* these functions with their contracts; each is called like a compiled C
* function (last argument at R14+2, first at R14+2n), returns its value in
* R8 with "B *R13" and uses R0..R9 and R11.
*
* Video RAM in graphics mode I, as GRAPH1 sets it up: the screen image
* (32 x 24) at >0000, the sprite attribute list at >0300, the colour
* table at >0380, the character patterns at >0800, which the sprites use
* too. Text mode keeps its patterns at >0800, so patterns defined in one
* mode show in the other.
        DEF     VWTR,VSBW,VSBR,VMBW,VMBR,VFILL,CHRDEF,TCOLOR,GCOLOR
        DEF     GRAPH1,TEXTMD,SPRITE,JOYST,SOUND,VSYNC
        REF     C$VWA,C$VRA,C$VMBW,C$VMBR,C$VFIL,C$VREG,C$TEXT,C$CLS,C$WID
        REF     C$CALR
*
* VWTR(reg, value): writes value (low byte) to VDP register reg (0-7,
* low three bits taken). Returns 0.
VWTR    MOV     @4(R14),R0
        ANDI    R0,7
        SWPB    R0
        MOV     @2(R14),R1
        ANDI    R1,>00FF
        SOC     R1,R0
        BL      @C$VREG
        CLR     R8
        B       *R13
*
* VSBW(addr, byte): writes the low byte of byte to video RAM at addr
* (low 14 bits). Returns 0.
VSBW    MOV     @4(R14),R0
        BL      @C$VWA
        MOV     @2(R14),R1
        SWPB    R1
        MOVB    R1,@>8C00
        CLR     R8
        B       *R13
*
* VSBR(addr): the byte of video RAM at addr, 0-255.
VSBR    MOV     @2(R14),R0
        BL      @C$VRA
        CLR     R8
        MOVB    @>8800,R8
        SWPB    R8
        B       *R13
*
* VMBW(addr, buf, n): writes n bytes from buf to video RAM from addr on.
* VMBR(addr, buf, n): reads n bytes of video RAM from addr on into buf.
* n is unsigned; 0 does nothing. Return 0.
VMBW    BL      @BLKARG
        BL      @C$VMBW
        CLR     R8
        B       *R13
VMBR    BL      @BLKARG
        BL      @C$VMBR
        CLR     R8
        B       *R13
*
* VFILL(addr, byte, n): writes the low byte of byte to n bytes of video
* RAM from addr on (n unsigned; 0 does nothing). Returns 0.
VFILL   BL      @BLKARG
        SWPB    R1
        BL      @C$VFIL
        CLR     R8
        B       *R13
*
* BLKARG: R0, R1, R2 = the first, second and third argument.
BLKARG  MOV     @6(R14),R0
        MOV     @4(R14),R1
        MOV     @2(R14),R2
        B       *R11
*
* CHRDEF(code, pat): gives character code (0-255) the 8 bytes at pat as
* its pattern, top row first, the leftmost pixel in the high bit (text
* mode shows the left six). Returns 0.
CHRDEF  MOV     @4(R14),R0
        ANDI    R0,>00FF
        SLA     R0,3
        AI      R0,>0800
        MOV     @2(R14),R1
        LI      R2,8
        BL      @C$VMBW
        CLR     R8
        B       *R13
*
* TCOLOR(fg, bg): register 7: the text colour of text mode (fg, 0-15)
* and the backdrop (bg, 0-15), shown around the screen in every mode.
* Returns 0.
TCOLOR  MOV     @4(R14),R0
        ANDI    R0,>000F
        SLA     R0,4
        MOV     @2(R14),R1
        ANDI    R1,>000F
        SOC     R1,R0
        ORI     R0,>0700
        BL      @C$VREG
        CLR     R8
        B       *R13
*
* GCOLOR(set, fg, bg): in graphics mode I, the colours of character set
* set (0-31: characters set * 8 to set * 8 + 7): fg for the pixels of
* their patterns, bg for the rest; colour 0 shows the backdrop.
* Returns 0.
GCOLOR  MOV     @6(R14),R0
        ANDI    R0,>001F
        AI      R0,>0380
        BL      @C$VWA
        MOV     @4(R14),R1
        ANDI    R1,>000F
        SLA     R1,4
        MOV     @2(R14),R2
        ANDI    R2,>000F
        SOC     R2,R1
        SWPB    R1
        MOVB    R1,@>8C00
        CLR     R8
        B       *R13
*
* GRAPH1(): graphics mode I, 32 x 24: black on transparent for every set,
* a cyan backdrop, no sprites, the screen blank and the cursor at the
* top left (the output functions then use 32 columns). The patterns stay.
* Returns 0.
GRAPH1  LI      R9,GRREG
GRAPH2  MOV     *R9+,R0
        JLT     GRAPH3
        BL      @C$VREG
        JMP     GRAPH2
GRAPH3  LI      R0,>0380
        LI      R1,>1000
        LI      R2,32
        BL      @C$VFIL
        LI      R0,>0300
        LI      R1,>D000
        LI      R2,128
        BL      @C$VFIL
        LI      R0,32
        MOV     R0,@C$WID
        BL      @C$CLS
        CLR     R8
        B       *R13
* Graphics mode I, display on, no frame interrupt, 8 x 8 sprites.
GRREG   DATA    >0000,>01C0,>0200,>030E,>0401,>0506,>0601,>0707,-1
*
* TEXTMD(): back to text mode, 40 x 24, as at the start of the program:
* the library's character set again, the screen blank, the cursor at the
* top left. Returns 0.
TEXTMD  BL      @C$TEXT
        CLR     R8
        B       *R13
*
* SPRITE(n, pat, colour, y, x): sprite n (0-31) shows pattern pat with
* colour (0-15) at pixel row y (0-191) and column x (0-255) of its top
* left corner. The machine shows sprites from number 0 up to the first
* one not put since GRAPH1, so number them from 0. A y of 208 or more
* hides this sprite and every higher one. Returns 0.
SPRITE  MOV     @10(R14),R0
        ANDI    R0,>001F
        SLA     R0,2
        AI      R0,>0300
        BL      @C$VWA
        MOV     @4(R14),R1
        DEC     R1
        SWPB    R1
        MOVB    R1,@>8C00
        MOV     @2(R14),R1
        SWPB    R1
        MOVB    R1,@>8C00
        MOV     @8(R14),R1
        SWPB    R1
        MOVB    R1,@>8C00
        MOV     @6(R14),R1
        ANDI    R1,>000F
        SWPB    R1
        MOVB    R1,@>8C00
        CLR     R8
        B       *R13
*
* JOYST(n): joystick n (1 or 2; any other number reads nothing): the sum
* of 1 fire, 2 left, 4 right, 8 down, 16 up for the directions held.
JOYST   CLR     R8
        MOV     @2(R14),R0
        DEC     R0
        CI      R0,1
        JH      JOY1
        AI      R0,6
        SWPB    R0
        LI      R12,>0024
        LDCR    R0,3
        LI      R12,>0006
        STCR    R8,5
        INV     R8
        ANDI    R8,>1F00
        SWPB    R8
        LI      R12,C$CALR
JOY1    B       *R13
*
* SOUND(byte): writes the low byte of byte to the sound chip. Returns 0.
SOUND   MOV     @2(R14),R0
        SWPB    R0
        MOVB    R0,@>8400
        CLR     R8
        B       *R13
*
* VSYNC(): waits for the start of the next frame (the VDP's frame flag,
* set 60 times a second), then returns 0.
VSYNC   MOVB    @>8802,R0
VSYNC1  MOVB    @>8802,R0
        JGT     VSYNC1
        JEQ     VSYNC1
        CLR     R8
        B       *R13
        END

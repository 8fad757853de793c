* A known screen: graphics mode I, "HI" in white on dark blue and a dark red "!" on a cyan
* backdrop, a magnified red block in front of a white one. Never ends.
        LWPI >8300
        LI   R1,REGS        ; the eight registers
        CLR  R0
REG     MOVB *R1+,@>8C02
        MOV  R0,R3
        ORI  R3,>8000
        MOVB R3,@>8C02
        AI   R0,>0100
        CI   R0,>0800
        JNE  REG
        LI   R0,>0000       ; names: 768 spaces
        BL   @WADDR
        LI   R2,768
        LI   R3,>2000
CLS     MOVB R3,@>8C00
        DEC  R2
        JNE  CLS
        LI   R0,>0043       ; row 2 column 3
        LI   R1,TEXT
        LI   R2,3
        BL   @WRITE
        LI   R0,>0A40       ; patterns of H and I
        LI   R1,GLYPHS
        LI   R2,16
        BL   @WRITE
        LI   R0,>0908       ; pattern of !
        LI   R1,BANG
        LI   R2,8
        BL   @WRITE
        LI   R0,>0380       ; colours of groups 4 and 9
        LI   R1,COLS
        LI   R2,16
        BL   @WRITE
        LI   R0,>1000       ; sprite pattern 0: a solid block
        LI   R1,BLOCK
        LI   R2,8
        BL   @WRITE
        LI   R0,>0300       ; two sprites and the end of the list
        LI   R1,SPRS
        LI   R2,9
        BL   @WRITE
HOLD    JMP  HOLD
* The write address R0, then R2 bytes from R1.
WRITE   MOV  R11,R10
        BL   @WADDR
WLOOP   MOVB *R1+,@>8C00
        DEC  R2
        JNE  WLOOP
        B    *R10
WADDR   SWPB R0
        MOVB R0,@>8C02
        SWPB R0
        ORI  R0,>4000
        MOVB R0,@>8C02
        RT
REGS    BYTE >00,>E1,>00,>0E,>01,>06,>02,>17
TEXT    TEXT 'HI!'
GLYPHS  BYTE >44,>44,>44,>7C,>44,>44,>44,>00
        BYTE >38,>10,>10,>10,>10,>10,>38,>00
BANG    BYTE >10,>10,>10,>10,>10,>00,>10,>00
COLS    BYTE >00,>00,>00,>00,>60,>00,>00,>00,>00,>F4,>00,>00,>00,>00,>00,>00
BLOCK   BYTE >FF,>FF,>FF,>FF,>FF,>FF,>FF,>FF
SPRS    BYTE 79,100,0,>08,87,108,0,>0F,>D0
        END

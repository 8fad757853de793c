* The screen of the TI-99/4A for C programs: the VDP's ports, text mode
* with the library's character set, and the output functions.
*
* Video RAM in text mode: the screen image (one byte a cell, 40 x 24) at
* >0000->03BF, the pattern table at >0800->0FFF. Codes 32-126 have the
* library's patterns, code 30 (>08F0) is the cursor (a solid block), every other
* code is blank.
*
* The cursor: C$ROW and C$COL, counted from 0. C$COL equal to the width
* means the last written character filled the line: the next printable
* character goes to the start of the next line (so a line of exactly 40
* characters followed by a newline leaves no empty line). The screen is
* C$WID columns wide (40 in text mode, 32 in graphics mode I) and 24 rows
* high; writing past the last row scrolls it up by one row.
*
* The C functions are called through the call routine (last argument at
* R14+2) and return with "B *R13"; they use R0..R9 and R11. The routines
* named C$... are reached with BL; each says which registers it uses, and
* saves R11 on the stack below R14 when it calls another.
        DEF     PUTCHA,PUTS,LOCATE,TSCRN
        DEF     C$VWA,C$VRA,C$VMBW,C$VMBR,C$VFIL,C$VREG,C$TEXT
        DEF     C$PUTC,C$PSTR,C$CLS,C$CUON,C$CUOF,C$ROW,C$COL,C$WID
        REF     C$FONT
*
* Screen state.
C$ROW   DATA    0
C$COL   DATA    0
C$WID   DATA    40
ROWS    EQU     24
CURSAV  DATA    0
LINBUF  BSS     40
*
* PUTCHA(c): writes the low byte of c at the cursor and returns c & 255.
* 10 (line feed) goes to the start of the next line, 13 (carriage
* return) to the start of this one, 8 (backspace) one column left within
* the line, 9 (tab) to the next tab stop: columns 9, 17, 25 and 33, then
* the right edge. Every other code is written as a character.
PUTCHA  MOV     @2(R14),R1
        BL      @C$PUTC
        MOV     @2(R14),R8
        ANDI    R8,>00FF
        B       *R13
*
* PUTS(s): writes the NUL-terminated string s and then a newline;
* returns 0.
PUTS    MOV     @2(R14),R3
        BL      @C$PSTR
        LI      R1,10
        BL      @C$PUTC
        CLR     R8
        B       *R13
*
* LOCATE(row, col): moves the cursor to row 1-24, column 1-40 (1-32 in
* graphics mode I). A value below the range is taken as its first, one
* above it as its last. Returns 0.
LOCATE  MOV     @4(R14),R0
        LI      R1,ROWS
        BL      @CLAMP
        MOV     R0,@C$ROW
        MOV     @2(R14),R0
        MOV     @C$WID,R1
        BL      @CLAMP
        MOV     R0,@C$COL
        CLR     R8
        B       *R13
*
* CLAMP: R0 = R0 - 1 kept within 0..R1-1 (R0 signed).
CLAMP   DEC     R0
        JGT     CLAMP1
        CLR     R0
CLAMP1  C       R0,R1
        JLT     CLAMP2
        MOV     R1,R0
        DEC     R0
CLAMP2  B       *R11
*
* TSCRN(): clears the screen and puts the cursor at the top left.
* Returns 0.
TSCRN   BL      @C$CLS
        CLR     R8
        B       *R13
*
* C$VWA: sets the VDP's address for writing to R0 (its low 14 bits).
* C$VRA: the same for reading. Use R5.
C$VWA   MOV     R0,R5
        ANDI    R5,>3FFF
        ORI     R5,>4000
        JMP     VADR
C$VRA   MOV     R0,R5
        ANDI    R5,>3FFF
VADR    SWPB    R5
        MOVB    R5,@>8C02
        SWPB    R5
        MOVB    R5,@>8C02
        B       *R11
*
* C$VREG: writes the low byte of R0 to the VDP register numbered by its
* high byte (0-7). Uses R5.
C$VREG  MOV     R0,R5
        SWPB    R5
        MOVB    R5,@>8C02
        SWPB    R5
        ORI     R5,>8000
        MOVB    R5,@>8C02
        B       *R11
*
* C$VMBW: writes R2 bytes from CPU address R1 to video RAM at R0.
* C$VMBR: reads R2 bytes from video RAM at R0 to CPU address R1.
* C$VFIL: writes the high byte of R1 to R2 bytes of video RAM at R0.
* R2 = 0 writes nothing. R0 is kept; R1 moves past the bytes (not for
* C$VFIL); R2 ends at 0. Use R5.
C$VMBW  DECT    R14
        MOV     R11,*R14
        BL      @C$VWA
        MOV     R2,R2
        JEQ     VDONE
VMBW1   MOVB    *R1+,@>8C00
        DEC     R2
        JNE     VMBW1
        JMP     VDONE
C$VMBR  DECT    R14
        MOV     R11,*R14
        BL      @C$VRA
        MOV     R2,R2
        JEQ     VDONE
VMBR1   MOVB    @>8800,*R1+
        DEC     R2
        JNE     VMBR1
        JMP     VDONE
C$VFIL  DECT    R14
        MOV     R11,*R14
        BL      @C$VWA
        MOV     R2,R2
        JEQ     VDONE
VFIL1   MOVB    R1,@>8C00
        DEC     R2
        JNE     VFIL1
VDONE   MOV     *R14+,R11
        B       *R11
*
* C$TEXT: puts the VDP in text mode: the registers, the character set,
* the cursor's pattern, the screen cleared and the cursor at the top left.
* Uses R0..R5, R9.
C$TEXT  DECT    R14
        MOV     R11,*R14
        LI      R9,TXTREG
TEXT1   MOV     *R9+,R0
        JLT     TEXT2
        BL      @C$VREG
        JMP     TEXT1
TEXT2   LI      R0,>0800
        CLR     R1
        LI      R2,>0800
        BL      @C$VFIL
        LI      R0,>08F0
        LI      R1,>FC00
        LI      R2,8
        BL      @C$VFIL
        LI      R0,>0900
        LI      R1,C$FONT
        LI      R2,760
        BL      @C$VMBW
        LI      R0,40
        MOV     R0,@C$WID
        BL      @C$CLS
        MOV     *R14+,R11
        B       *R11
* Text mode, display on, no frame interrupt: screen image at >0000,
* patterns at >0800, white text on dark blue. Register 3, 5 and 6 are
* those of graphics mode I, unused here. Ended by a negative word.
TXTREG  DATA    >0000,>01D0,>0200,>030E,>0401,>0506,>0601,>07F4,-1
*
* C$CLS: fills the screen with blanks and homes the cursor. Uses R0..R5.
C$CLS   DECT    R14
        MOV     R11,*R14
        CLR     R0
        LI      R1,>2000
        MOV     @C$WID,R2
        LI      R4,ROWS
        MPY     R4,R2
        MOV     R3,R2
        BL      @C$VFIL
        CLR     @C$ROW
        CLR     @C$COL
        MOV     *R14+,R11
        B       *R11
*
* CPOS: R0 = the video RAM address of the cursor's cell (a cursor past
* the right edge counts as the last column). Uses R4.
CPOS    MOV     @C$ROW,R4
        MPY     @C$WID,R4
        MOV     R5,R0
        MOV     @C$COL,R4
        C       R4,@C$WID
        JL      CPOS1
        DEC     R4
CPOS1   A       R4,R0
        B       *R11
*
* C$PUTC: writes the low byte of R1 as PUTCHA does. Uses R0..R2, R4, R5,
* R9.
C$PUTC  DECT    R14
        MOV     R11,*R14
        ANDI    R1,>00FF
        CI      R1,10
        JEQ     PNL
        CI      R1,13
        JEQ     PCR
        CI      R1,8
        JEQ     PBS
        CI      R1,9
        JEQ     PTAB
        C       @C$COL,@C$WID
        JL      PUT1
        BL      @NEWLN
PUT1    BL      @CPOS
        BL      @C$VWA
        SWPB    R1
        MOVB    R1,@>8C00
        SWPB    R1
        INC     @C$COL
        JMP     PDONE
PNL     BL      @NEWLN
        JMP     PDONE
PCR     CLR     @C$COL
        JMP     PDONE
PBS     MOV     @C$COL,R0
        JEQ     PDONE
        DEC     @C$COL
        JMP     PDONE
PTAB    C       @C$COL,@C$WID
        JL      PTAB1
        BL      @NEWLN
PTAB1   MOV     @C$COL,R0
        ORI     R0,7
        INC     R0
        C       R0,@C$WID
        JLE     PTAB2
        MOV     @C$WID,R0
PTAB2   MOV     R0,@C$COL
PDONE   MOV     *R14+,R11
        B       *R11
*
* NEWLN: the cursor to the start of the next line, scrolling the screen
* up when it was on the last row. Uses R0..R2, R4, R5, R9.
NEWLN   CLR     @C$COL
        INC     @C$ROW
        MOV     @C$ROW,R0
        CI      R0,ROWS
        JL      NEWLN2
        DEC     @C$ROW
        DECT    R14
        MOV     R11,*R14
        MOV     @C$WID,R9
NEWLN1  MOV     R9,R0
        LI      R1,LINBUF
        MOV     @C$WID,R2
        BL      @C$VMBR
        S       @C$WID,R0
        LI      R1,LINBUF
        MOV     @C$WID,R2
        BL      @C$VMBW
        A       @C$WID,R9
        MOV     R9,R0
        LI      R4,ROWS
        MPY     @C$WID,R4
        C       R0,R5
        JL      NEWLN1
        S       @C$WID,R0
        LI      R1,>2000
        MOV     @C$WID,R2
        BL      @C$VFIL
        MOV     *R14+,R11
NEWLN2  B       *R11
*
* C$PSTR: writes the NUL-terminated string at R3 (R3 ends after the NUL).
* Uses R0..R5, R9.
C$PSTR  DECT    R14
        MOV     R11,*R14
PSTR1   MOVB    *R3+,R1
        JEQ     PSTR2
        SRL     R1,8
        BL      @C$PUTC
        JMP     PSTR1
PSTR2   MOV     *R14+,R11
        B       *R11
*
* C$CUON: shows the cursor at the cursor's cell, keeping the character
* that was there; C$CUOF puts that character back. Use R0, R1, R4, R5.
C$CUON  DECT    R14
        MOV     R11,*R14
        BL      @CPOS
        BL      @C$VRA
        MOVB    @>8800,@CURSAV
        BL      @C$VWA
        LI      R1,>1E00
        MOVB    R1,@>8C00
        JMP     CUDONE
C$CUOF  DECT    R14
        MOV     R11,*R14
        BL      @CPOS
        BL      @C$VWA
        MOVB    @CURSAV,@>8C00
CUDONE  MOV     *R14+,R11
        B       *R11
        END

* The keyboard of the TI-99/4A for C programs, scanned through the
* TMS9901 without any console routine.
*
* A scan reads the six keyboard columns once, with alpha lock kept out,
* and takes the first key down (lowest column, then lowest row) that is
* not SHIFT, FCTN or CTRL. Its character comes from the tables below:
* FCTN first, then SHIFT, then CTRL (a letter gives 129-154), else the
* plain key (letters in lower case). ENTER gives 10, FCTN with S, D, E, X
* the arrows 8, 9, 11, 12, FCTN with = (QUIT) 5, and FCTN with 1-9:
* DEL 3, INS 4, ERASE 7, CLEAR 2, BEGIN 14, PROC'D 16, AID 1, REDO 6,
* BACK 15. Other combinations give nothing, and the key is ignored.
*
* Debouncing: a key counts once, when two scans in a row have seen it
* down with the same character. It counts as released only when KUP
* scans in a row have not seen it, so a contact that bounces does not
* count twice; the waiting loops pause between scans so that those scans
* span some milliseconds.
        DEF     GETCHA,GETS,POLL,C$KEY,C$SCAN
        REF     C$CALR,C$PUTC,C$CUON,C$CUOF,C$ROW,C$COL,C$WID,C$VWA
*
KUP     EQU     4
LASTK   DATA    0
UPCNT   DATA    0
PREVK   DATA    0
PREVC   DATA    0
*
* GETCHA(): waits for a key, showing the cursor meanwhile, and returns its
* character (without writing it).
GETCHA  BL      @C$CUON
        BL      @WAITK
        MOV     R1,R8
        BL      @C$CUOF
        B       *R13
*
* POLL(): the character of the key down now, or 0 at once when there is
* none (or the key gives no character). A key seen by POLL has counted:
* GETCHA then waits for the next press.
POLL    BL      @C$KEY
        CLR     R8
        MOV     R3,R3
        JEQ     POLL1
        C       R3,@LASTK
        JNE     POLL1
        MOV     R2,R8
POLL1   B       *R13
*
* GETS(buf): reads a line from the keyboard into buf, ended by ENTER,
* with echo and the cursor shown. Left arrow (FCTN S, code 8) removes the
* last character; keys that give no printable character are ignored, and
* so are all but ENTER and left arrow once GMAX characters are in. The
* line is stored without its ENTER, ended by a NUL byte (so buf must hold
* GMAX + 1 bytes), and buf is returned; on the screen, ENTER ends the line.
GMAX    EQU     79
GPTR    DATA    0
GCNT    DATA    0
GETS    MOV     @2(R14),@GPTR
        CLR     @GCNT
GETS1   BL      @C$CUON
        BL      @WAITK
        MOV     R1,R6
        BL      @C$CUOF
        MOV     R6,R1
        CI      R1,10
        JEQ     GETS4
        CI      R1,8
        JEQ     GETS3
        CI      R1,32
        JL      GETS1
        CI      R1,126
        JH      GETS1
        MOV     @GCNT,R2
        CI      R2,GMAX
        JHE     GETS1
        A       @GPTR,R2
        SWPB    R1
        MOVB    R1,*R2
        SWPB    R1
        INC     @GCNT
        BL      @C$PUTC
        JMP     GETS1
GETS3   MOV     @GCNT,R0
        JEQ     GETS1
        DEC     @GCNT
        BL      @RUBOUT
        JMP     GETS1
GETS4   MOV     @GPTR,R2
        A       @GCNT,R2
        CLR     R1
        MOVB    R1,*R2
        LI      R1,10
        BL      @C$PUTC
        MOV     @GPTR,R8
        B       *R13
*
* RUBOUT: moves the cursor back one cell, to the end of the line above
* from the start of a line, and blanks that cell. Uses R0, R1, R4, R5.
RUBOUT  MOV     @C$COL,R0
        JEQ     RUB1
        DEC     @C$COL
        JMP     RUB2
RUB1    MOV     @C$ROW,R0
        JEQ     RUB3
        DEC     @C$ROW
        MOV     @C$WID,R0
        DEC     R0
        MOV     R0,@C$COL
RUB2    MOV     @C$ROW,R4
        MPY     @C$WID,R4
        MOV     R5,R0
        A       @C$COL,R0
        DECT    R14
        MOV     R11,*R14
        BL      @C$VWA
        MOV     *R14+,R11
        LI      R1,>2000
        MOVB    R1,@>8C00
RUB3    B       *R11
*
* WAITK: waits for a key to go down; its character in R1 (never 0).
* Uses R0..R5, R7.
WAITK   DECT    R14
        MOV     R11,*R14
WAITK1  LI      R7,250
WAITK2  DEC     R7
        JNE     WAITK2
        BL      @C$KEY
        MOV     R1,R1
        JEQ     WAITK1
        MOV     *R14+,R11
        B       *R11
*
* C$KEY: one scan, debounced: R1 = the character of a key that went down,
* 0 when none did. A key counts when two scans in a row agree on it and
* its character (so a modifier seen a scan late does not give the plain
* character), and only once until it has been released. R3 = the key now
* down and R2 its character, as C$SCAN gives them. Uses R0..R5.
C$KEY   DECT    R14
        MOV     R11,*R14
        BL      @C$SCAN
        MOV     *R14+,R11
        MOV     R1,R2
        CLR     R0
        C       R3,@PREVK
        JNE     KEY1
        C       R1,@PREVC
        JNE     KEY1
        SETO    R0
KEY1    MOV     R3,@PREVK
        MOV     R1,@PREVC
        CLR     R1
        MOV     @LASTK,R4
        JEQ     KEY3
        C       R3,R4
        JNE     KEY2
        CLR     @UPCNT
        B       *R11
KEY2    INC     @UPCNT
        MOV     @UPCNT,R4
        CI      R4,KUP
        JL      KEY4
        CLR     @LASTK
KEY3    MOV     R3,R3
        JEQ     KEY4
        MOV     R0,R0
        JEQ     KEY4
        MOV     R3,@LASTK
        CLR     @UPCNT
        MOV     R2,R1
KEY4    B       *R11
*
* C$SCAN: reads the keyboard once. R3 = the key down, as column * 8 +
* row + 1, or 0 when none is; R1 = its character, 0 for none. Uses
* R0..R5; R12 is set to the call routine again at the end.
C$SCAN  CLR     R3
        CLR     R4
        CLR     R2
SCAN1   LI      R12,>0024
        MOV     R2,R0
        ORI     R0,>0800
        LDCR    R0,4
        LI      R12,>0006
        STCR    R0,8
        INV     R0
        ANDI    R0,>FF00
        MOV     R2,R2
        JNE     SCAN2
        MOV     R0,R4
        ANDI    R4,>7000
        ANDI    R0,>0700
SCAN2   MOV     R3,R3
        JNE     SCAN4
        MOV     R0,R0
        JEQ     SCAN4
        MOV     R2,R3
        SRL     R3,5
        INC     R3
        SWPB    R0
SCAN3   SRL     R0,1
        JOC     SCAN4
        INC     R3
        JMP     SCAN3
SCAN4   AI      R2,>0100
        CI      R2,>0600
        JL      SCAN1
        LI      R12,C$CALR
        CLR     R1
        MOV     R3,R3
        JEQ     SCAN9
        LI      R5,FCTTAB-1
        COC     @FCTN,R4
        JEQ     SCAN8
        LI      R5,SHFTAB-1
        COC     @SHIFT,R4
        JEQ     SCAN8
        LI      R5,PLNTAB-1
        COC     @CTRL,R4
        JNE     SCAN8
        A       R3,R5
        MOVB    *R5,R1
        SRL     R1,8
        AI      R1,-97
        CI      R1,25
        JH      SCAN7
        AI      R1,129
        B       *R11
SCAN7   CLR     R1
        B       *R11
SCAN8   A       R3,R5
        MOVB    *R5,R1
        SRL     R1,8
SCAN9   B       *R11
*
* The modifier bits of column 0 as the scan keeps them in R4.
FCTN    DATA    >1000
SHIFT   DATA    >2000
CTRL    DATA    >4000
*
* The characters of the 48 keys, column by column, rows 0-7 in each.
PLNTAB  BYTE    61,32,10,0,0,0,0,0
        TEXT    '.lo92swx'
        TEXT    ',ki83dec'
        TEXT    'mju74frv'
        TEXT    'nhy65gtb'
        TEXT    '/;p01aqz'
SHFTAB  BYTE    43,32,10,0,0,0,0,0
        TEXT    '>LO(@SWX'
        TEXT    '<KI*#DEC'
        TEXT    'MJU&$FRV'
        TEXT    'NHY^%GTB'
        TEXT    '-:P)!AQZ'
FCTTAB  BYTE    5,32,10,0,0,0,0,0
        BYTE    0,0,39,15,4,8,126,12
        BYTE    0,0,63,6,7,9,11,96
        BYTE    0,0,95,1,2,123,91,0
        BYTE    0,0,0,16,14,125,93,0
        BYTE    0,0,34,0,3,124,0,92
        EVEN
        END

* Switch dispatch.
        DEF     C$SWCH
*
* C$SWCH: "BL @C$SWCH" with the selector in R8, followed by the case table:
* pairs of words (label address, case value), ended by a single 0 word.
* Branches to the label of the first pair whose value equals R8; with no
* match, continues after the 0 word. Uses R0; R8 is unchanged and the
* status bits are left undefined.
C$SWCH  MOV     *R11+,R0
        JEQ     NOCASE
        C       *R11+,R8
        JNE     C$SWCH
        B       *R0
NOCASE  B       *R11
        END

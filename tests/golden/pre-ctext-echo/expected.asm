* mz7 C compiler for TMS9900 v1.0
       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE
       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH
       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL
*/* header comment
*   second line */
*#define ON 1
*#ifdef OFF
*int hidden;
*#else
*int shown;
SHOWN  BSS     2
*#endif
*#include "inc.h"
*int fromh;
FROMH  BSS     2
*int last;
LAST   BSS     2
       END
* 
*   11 source lines processed
* 
*   3  global symbols used
*   0  (max) local symbols used
* 
*   No errors found
* 
* 
* Global Symbols
* 
*    Symbol   RefersTo   Type  Offset   Size 
* 
*    fromh    Variable   Int    1       0
*    shown    Variable   Int    1       0
*    last     Variable   Int    1       0
* 
* Macros
* 
*    Name     Definition 
* 
*    ON       1

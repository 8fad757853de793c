* The stack limit: linked after everything else, so C$SLIM lies 256 bytes
* above the end of the program. The call routine stops the run when the
* stack pointer has come below it; the 256 bytes leave room for the locals
* and pushes of the function that runs last.
        DEF     C$SLIM
        BSS     256
C$SLIM
        END

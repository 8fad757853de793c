int a
; /* never
closed

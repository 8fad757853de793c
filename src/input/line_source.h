// Reading the next raw line of the source: inline, as the directive test
// reads every line through it.
#pragma once
#include "common/compiler.h"
#include "host/line_read.h"
#include "input/blanks.h"

namespace mz7 {

// Reads the next raw line into sc.line from the include file being read,
// else from the primary source; at the end of an include file, goes back
// to the file that named it; at the end of the primary source, sets eof.
[[gnu::always_inline]] inline void Compiler::next_raw_line() {
  er.errflg = 0;
  while (!sc.eof) {
    int16_t unit = sc.input2 ? sc.input2 : sc.input;
    kill();
    if (read_source_line(reinterpret_cast<char*>(sc.line), unit) > 0) {
      sc.numlin++;
      if (opt.ctext == 1 && sc.cmode == 1) outcom_line();
      sc.lptr = 0;
      if (opt.test_mode == 1) {
        tiputs(reinterpret_cast<const char*>(sc.line));
        tiputs("\n");
      }
      return;
    }
    tifclose(unit);
    kill();
    if (sc.input2) {
      // Back to the file that held the include directive.
      sc.incdepth--;
      sc.input2 = sc.incdepth > 0 ? sc.incstack[sc.incdepth - 1] : 0;
    } else {
      sc.eof = 1;
    }
  }
}

// The line source of the preprocessor: reads raw lines, carries out the
// directives of conditional compilation and drops the lines of branches not
// compiled, up to a line to be compiled (or the end). Inline, as it runs
// once a line: only the directives go through a call.
[[gnu::always_inline]] inline void Compiler::ifline() {
  sc.pmode = 1;
  for (;;) {
    next_raw_line();
    if (sc.eof) break;
    // Only a line whose text begins with '#' can be a directive; the
    // cursor moves only to one of those.
    int first = text_start(sc.line);
    sc.text_at = static_cast<int16_t>(first);
    if (sc.line[first] == '#') {
      sc.lptr = static_cast<int16_t>(first);
      if (cond_directive()) continue;
    }
    if (cd.skiplv == 0) break;
  }
  sc.pmode = 0;
}

}  // namespace mz7

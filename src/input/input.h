// State of line input, the preprocessor and conditional compilation.
#pragma once
#include <cstdint>

#include "common/limits.h"

namespace mz7 {

struct ScanState {
  unsigned char line[LINESIZE] = {};
  int16_t lptr = 0;
  int16_t eof = 0;
  int16_t input = 0;     // unit of the primary source
  int16_t input2 = 0;    // unit of the include file being read, 0 if none
  int16_t numlin = 0;
  int16_t cmode = 1;     // 1 while C text is read, 0 inside #asm
  int16_t pmode = 0;     // 1 while a line is examined for a directive
  char ssname[NAMESIZE] = {};
  // Include files being read, innermost last; input2 is the top.
  int16_t incstack[NUNITS] = {};
  int16_t incdepth = 0;
  // Where the raw line just read came from, and where the line now being
  // compiled began (used by the batch diagnostics).
  char raw_file[FNAMESIZE] = {};
  int16_t raw_lineno = 0;
  char cur_file[FNAMESIZE] = {};
  int16_t cur_lineno = 0;
};

struct PreprocState {
  unsigned char mline[LINESIZE] = {};
  int16_t mptr = 0;
  char msname[NAMESIZE] = {};
  unsigned char macro_pool[MACSIZE] = {};
  int16_t macptr = 0;
  int16_t endwrites = 0;   // writes to the pool's last byte by this #define
  bool last_cut = false;   // the entry that reached the last byte was cut
};

struct CondState {
  int16_t iflv = 0;
  int16_t skiplv = 0;
};

}  // namespace mz7

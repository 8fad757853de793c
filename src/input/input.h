// State of line input, the preprocessor and conditional compilation.
#pragma once
#include <cstdint>

#include "common/limits.h"

namespace mz7 {

struct ScanState {
  ScanState() = default;
  ScanState(const ScanState&) = delete;  // line and back point into bufs
  ScanState& operator=(const ScanState&) = delete;

  // The line the parsers read, and a second buffer. A raw line is read
  // into `line`; the preprocessor writes its form of the line into `back`,
  // and then the two change places, so that no line is copied back. Once a
  // line is preprocessed, `back` holds the raw line it was made from (the
  // last one read, when a comment ran over several). The last byte of each
  // is a guard that stays 0; past it, room to copy a word 8 bytes at a time.
  unsigned char bufs[2][LINESIZE + LINESLACK] = {};
  unsigned char* line = bufs[0];
  unsigned char* back = bufs[1];
  int16_t lptr = 0;
  int16_t eof = 0;
  int16_t input = 0;     // unit of the primary source
  int16_t input2 = 0;    // unit of the include file being read, 0 if none
  int16_t numlin = 0;
  int16_t cmode = 1;     // 1 while C text is read, 0 inside #asm
  int16_t pmode = 0;     // 1 while a line is examined for a directive
  int16_t text_at = 0;   // where the raw line just read has its first text
  // The length of the line in `line` as the preprocessor wrote it; -1 once
  // the line was emptied or another read over it.
  int16_t kept_length = -1;
  char ssname[NAMESIZE] = {};
  // Include files being read, innermost last; input2 is the top.
  int16_t incstack[NUNITS] = {};
  int16_t incdepth = 0;
  // Where the raw line just read came from, and where the line now being
  // compiled began (used by the batch diagnostics). A name is copied only
  // when the file changes: raw_open and cur_open tell which opening of a
  // unit (HostState::unit_open) the name was taken from.
  char raw_file[FNAMESIZE] = {};
  int16_t raw_lineno = 0;
  int raw_piece_col = 0;   // columns before the raw line, when it is the rest of a longer one
  int32_t raw_open = -1;
  char cur_file[FNAMESIZE] = {};
  int16_t cur_lineno = 0;
  int32_t cur_open = -1;
};

struct PreprocState {
  char msname[NAMESIZE] = {};   // a macro name being defined or tested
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

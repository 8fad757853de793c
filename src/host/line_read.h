// Reading a source line out of its stream: the part of the host layer that
// runs once a line. It is inline, so that the line input takes a line that
// the stream's buffer holds whole without a call; a longer line, the
// console and the end of a file go through the routines in mz7csb.cpp.
#pragma once
#include <bit>
#include <cstdio>
#include <cstring>

#include "common/compiler.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace mz7 {

namespace line_read {

inline bool is_control(unsigned char c) { return c < 32 || c == 127; }

// Drops the control characters that end s, of length n.
inline void strip_controls(char* s, size_t n) {
  while (n > 0 && is_control(static_cast<unsigned char>(s[n - 1]))) s[--n] = 0;
}

// Takes up to max bytes, up to and including a line feed, straight out of
// the stream's buffer, with one search and one copy instead of a call per
// byte; returns how many (0 when the buffer is empty, and then the caller
// reads a byte, which refills it and sees the end or an error as before).
// Only the C library of this host shows its buffer; elsewhere every byte
// goes the slow way.
inline int take_buffered(FILE* f, char* to, int max, bool* ended) {
#ifdef __GLIBC__
  const char* from = f->_IO_read_ptr;
  ptrdiff_t have = f->_IO_read_end - from;
  if (!from || have <= 0) return 0;
  size_t n = have < max ? static_cast<size_t>(have) : static_cast<size_t>(max);
  if (const void* nl = memchr(from, '\n', n)) {
    n = static_cast<size_t>(static_cast<const char*>(nl) - from) + 1;
    *ended = true;
  }
  memcpy(to, from, n);
  f->_IO_read_ptr += n;
  return static_cast<int>(n);
#else
  (void)f, (void)to, (void)max, (void)ended;
  return 0;
#endif
}

// Copies the 16 bytes at p to `to` and tells where the first line feed or
// NUL among them is, or 16 when there is none. With SSE2 they are read
// once, into a register that is both stored and compared.
inline size_t copy16_to_line_end(char* to, const char* p) {
#ifdef __SSE2__
  __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), x);
  __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(x, _mm_setzero_si128()), _mm_cmpeq_epi8(x, _mm_set1_epi8('\n')));
  unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(ends));
  return static_cast<size_t>(std::countr_zero(mask | 1u << 16));  // 16 when no bit is set
#else
  memcpy(to, p, 16);
  size_t i = 0;
  while (i < 16 && p[i] != '\n' && p[i] != 0) i++;
  return i;
#endif
}

// Where the first line feed or NUL of the first RAWMAX bytes at `from` is
// (RAWMAX when there is none), copying the bytes up to it to `to`, a piece
// of 16 at a time. Both have room for the RAWMAX + 1 bytes the pieces
// cover; a stop at the last of them counts as none.
inline size_t copy_to_line_end(char* to, const char* from) {
  static_assert((RAWMAX + 1) % 16 == 0);
  for (size_t k = 0; k < RAWMAX; k += 16)
    if (size_t at = copy16_to_line_end(to + k, from + k); at < 16) return k + at < RAWMAX ? k + at : RAWMAX;
  return RAWMAX;
}

// A whole line without a NUL byte at the front of the stream's buffer, in
// one pass that copies it and finds its end: the search stops at the first
// line feed or NUL. The line feed is replaced by the terminator. Returns
// the line's length with its line feed, or 0 when the line is not there in
// that form (longer, cut short by the buffer's end, holding a NUL), and
// then the stream is left as it was. to has room for RAWMAX + 1.
inline int take_whole_line(FILE* f, char* to) {
#ifdef __GLIBC__
  const char* from = f->_IO_read_ptr;
  ptrdiff_t have = f->_IO_read_end - from;
  if (!from || have <= 0) return 0;
  size_t end;
  // Mostly the buffer holds a line's room and more, and the line is read
  // in pieces of 16; near the buffer's end it is copied and searched apart.
  if (have > RAWMAX) {
    end = copy_to_line_end(to, from);
  } else {
    size_t n = static_cast<size_t>(have);
    memcpy(to, from, n);
    to[n] = 0;
    end = static_cast<size_t>(strchrnul(to, '\n') - to);
  }
  if (end >= RAWMAX || to[end] != '\n') return 0;
  to[end] = 0;
  f->_IO_read_ptr += end + 1;
  return static_cast<int>(end + 1);
#else
  (void)f, (void)to;
  return 0;
#endif
}

// Goes on reading a piece of which n bytes are in buf already (see
// mz7csb.cpp).
int read_piece(FILE* f, char* buf, int max, bool* ended, int n = 0);

}  // namespace line_read

// Keeps the physical line number of each unit: a line longer than a read
// piece is delivered in pieces that all carry the number of their line.
// Most lines are read whole from the unit that gave the line before.
inline void Compiler::note_unit_line(int16_t unit, bool ended, const char* piece) {
  if (ended && !host.unit_midline[unit] && sc.raw_open == host.unit_open[unit]) {
    sc.raw_piece_col = 0;
    sc.raw_lineno = ++host.unit_line[unit];
    return;
  }
  note_unit_piece(unit, ended, piece);
}

// Reads a line of at most RAWMAX bytes from f, the stream of unit, straight
// into str1 (which has room for one more), the stream's buffer copied once.
// A line that the stream's buffer holds whole is taken at once. Returns 1
// for a line, -1 at the end of the unit's text.
[[gnu::always_inline]] inline int16_t Compiler::read_unit_line(FILE* f, char* str1, int16_t unit) {
  if (int whole = line_read::take_whole_line(f, str1)) {
    note_unit_line(unit, true, str1);
    line_read::strip_controls(str1, static_cast<size_t>(whole - 1));  // its line feed is gone already
    return 1;
  }
  bool ended = false;
  int n = line_read::take_buffered(f, str1, RAWMAX, &ended);
  if (ended) str1[n] = 0;
  else n = line_read::read_piece(f, str1, RAWMAX + 1, &ended, n);
  if (n == 0) return end_of_unit(f, unit);
  note_unit_line(unit, ended, str1);
  // The dialect ends a line at a NUL byte; the batch run says so.
  const char* nul = static_cast<const char*>(memchr(str1, 0, static_cast<size_t>(n)));
  if (nul && opt.batch && !host.unit_nul_told[unit]) warn_nul(unit, str1);
  line_read::strip_controls(str1, nul ? static_cast<size_t>(nul - str1) : static_cast<size_t>(n));
  return 1;
}

// cfread, with a source file's line read inline.
[[gnu::always_inline]] inline int16_t Compiler::read_source_line(char* str1, int16_t unit) {
  if (unit > 0 && unit < NUNITS && host.file_table[unit]) return read_unit_line(host.file_table[unit], str1, unit);
  return cfread(str1, unit);
}

}  // namespace mz7

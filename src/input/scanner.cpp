// Line input and scanning: reading raw lines from the include file or the
// primary source, the cursor into the current line, skipping white space
// across lines, matching literal text and keywords, and reading names.
#include <bit>
#include <cstring>

#include "common/compiler.h"
#include "input/line_source.h"

namespace mz7 {

int Compiler::next_ch() {
  if (cur_ch() == 0) return 0;
  return sc.line[sc.lptr + 1];
}

int Compiler::isy() { return sc.line[0] == 'y' || sc.line[0] == 'Y'; }

void Compiler::inline_() { next_raw_line(); }

// The slow part of blanks: white space, or the end of the line.
void Compiler::skip_white() {
  for (;;) {
    // Mostly the cursor is at the end of the line already.
    if (cur_ch()) {
      int i = sc.lptr;
      while (i < LINESIZE - 1 && white(sc.line[i])) i++;
      sc.lptr = static_cast<int16_t>(i);
      if (cur_ch()) return;
    }
    if (sc.pmode == 1) return;
    preprocess();
    if (sc.eof) return;
    // The new line, with the cursor at its start, mostly begins with its
    // text or with a single blank before it: decided as blanks does.
    if (sc.line[0] > ' ') return;
    if (sc.line[0] == ' ' && sc.line[1] > ' ') {
      sc.lptr = 1;
      return;
    }
  }
}

int Compiler::inbyte() {
  while (cur_ch() == 0) {
    if (sc.eof) return 0;
    preprocess();
  }
  return get_ch();
}

int Compiler::inchar() {
  if (cur_ch() == 0) inline_();
  if (sc.eof) return 0;
  return get_ch();
}

// streq once the first characters agree.
int Compiler::streq_rest(const char* str) {
  int k = 1;
  const unsigned char* p = sc.line + sc.lptr;
  while (str[k]) {
    if (p[k] != static_cast<unsigned char>(str[k])) return 0;
    k++;
  }
  return k;
}

int Compiler::astreq(const char* str1, const char* str2, int len) {
  int k = 0;
  while (k < len) {
    if (str1[k] != str2[k] || str1[k] == 0) break;
    k++;
  }
  if (alnum(static_cast<unsigned char>(str1[k])) || alnum(static_cast<unsigned char>(str2[k])))
    return 0;
  return k;
}

// A keyword is at the cursor when the line goes on with its text and then
// with no letter, digit or underscore. The comparison stops at the first
// difference, the end of the line at the latest.
int Compiler::keyword_at(Keyword kw) const {
  std::string_view word = keywords::TEXT[kw];
  const unsigned char* p = sc.line + sc.lptr;
  if (sc.lptr >= LINESIZE - 1) return 0;
  size_t k = 0;
  while (k < word.size() && p[k] == static_cast<unsigned char>(word[k])) k++;
  if (k < word.size() || alnum(p[k])) return 0;
  return static_cast<int>(k);
}

// The keyword at the cursor, or KEYWORD_COUNT when there is none. The 8
// bytes at the cursor are loaded once (the line buffers have room past
// their guard), and only the keywords that begin with its first character
// are compared with them, each at once; the byte after a keyword must end
// the word.
Keyword Compiler::keyword_here() const {
  uint32_t candidates = keywords::FIRST[cur_ch()];
  if (!candidates) return KEYWORD_COUNT;
  const unsigned char* p = sc.line + sc.lptr;
  static_assert(8 - 1 <= LINESLACK);
  uint64_t text;
  memcpy(&text, p, sizeof text);
  for (uint32_t m = candidates; m; m &= m - 1) {
    Keyword kw = static_cast<Keyword>(std::countr_zero(m));
    const keywords::Word& word = keywords::WORDS[kw];
    if ((text & word.mask) == word.text && !chars::is(p[keywords::TEXT[kw].size()], chars::NAME)) return kw;
  }
  return KEYWORD_COUNT;
}

// Reads a name; only its first six characters are kept, so a long name met
// on a raw line never overruns the buffer.
int Compiler::symname(char* sname) {
  blanks();
  if (!alpha(cur_ch())) return 0;
  name_at(sname);
  return 1;
}

}  // namespace mz7

// The line preprocessor and the macro pool. Each line of C text is rewritten
// before the parsers see it: white space compressed, comments removed (also
// across lines), literals closed on their line and words cut to six
// characters. "#define" stores a name and its text; names are not replaced
// in the text but looked up where a number or a defined name is wanted.
#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "common/compiler.h"
#include "input/blanks.h"
#include "input/line_source.h"

namespace mz7 {

namespace {
// What the preprocessor does at each character: a table, so that one look
// decides it.
enum CharKind : unsigned char { OTHER, END, BLANK, WORD, QUOTE, SLASH };

constexpr std::array<CharKind, 256> char_kinds() {
  std::array<CharKind, 256> k{};
  for (int c = 0; c < 256; ++c) {
    if (c == 0) k[c] = END;
    else if (c == ' ' || (c >= 9 && c <= 13)) k[c] = BLANK;
    else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (c >= '0' && c <= '9'))
      k[c] = WORD;
    else if (c == '"' || c == '\'') k[c] = QUOTE;
    else if (c == '/') k[c] = SLASH;
    else k[c] = OTHER;
  }
  return k;
}
constexpr std::array<CharKind, 256> KIND = char_kinds();

// Appends a character to the line being kept; the last position takes
// whatever overflows.
inline void put(unsigned char* out, int& m, int c) {
  out[m] = static_cast<unsigned char>(c);
  if (m < LINEMAX) m++;
}

// Keeps the text from in[i] on up to the end of the line, a literal or a
// comment, and returns where it stopped. When the caller knows that the
// line being kept has room for all of it, it is written without checks
// (CHECKED false). Words of six characters or more go to long_word when
// watch is set. The positions are walked as pointers.
template <bool CHECKED, typename LongWord>
[[gnu::always_inline]] inline int keep_text(const unsigned char* in, int i, unsigned char* out, int& kept,
                                            bool watch, LongWord long_word) {
  const unsigned char* p = in + i;
  unsigned char* o = out + kept;
  unsigned char* const last = out + LINEMAX;
  auto keep = [&](unsigned char c) {
    *o = c;
    if (!CHECKED || o < last) o++;
  };
  // The kinds are tried in the order of how often they come.
  for (;;) {
    unsigned char c = *p;
    CharKind kind = KIND[c];
    if (kind == OTHER) {
      keep(c);
      p++;
    } else if (kind == WORD) {
      const unsigned char* start = p;
      do p++;
      while (KIND[*p] == WORD);
      int n = static_cast<int>(p - start);
      if (n >= NAMEMAX && watch) long_word(static_cast<int>(start - in), static_cast<int>(p - in));
      if (n > NAMEMAX) n = NAMEMAX;
      // Where the line has room the word is copied as 8 bytes (the
      // buffers have room past their ends) and n of them counted.
      static_assert(NAMEMAX <= LINESLACK);
      if (!CHECKED || o + n <= last) {
        memcpy(o, start, LINESLACK);
        o += n;
      } else {
        for (int k = 0; k < n; ++k) keep(start[k]);
      }
      // A word is mostly followed by a single blank.
      if (*p == ' ' && KIND[p[1]] != BLANK) {
        keep(' ');
        p++;
      }
    } else if (kind == BLANK) {
      keep(' ');
      p++;
      // Between words there is mostly a single blank.
      if (KIND[*p] == BLANK) {
        p += leading_blanks(p);
        while (KIND[*p] == BLANK) p++;
      }
    } else if (kind == SLASH && p[1] != '*') {
      keep(c);
      p++;
    } else {
      // The end of the line, a literal or a comment.
      kept = static_cast<int>(o - out);
      return static_cast<int>(p - in);
    }
  }
}

// Most lines come out of the rewriting as they went in: single blanks
// between their tokens, no word longer than what is kept of it, no comment,
// slash or other white space, and literals closed on their line (they are
// kept as they are). Such a text is recognised by a small automaton, one
// table look for every four bytes, and then copied at once. Its states:
// after a token that is not a word (or at the start), after a blank, inside
// a character or a string literal, and inside a word of 1 to NAMEMAX
// characters; then the ends: the terminator met at one of the four bytes of
// a look, or a text that the rewriting changes.
constexpr int STEP = 4;  // bytes a look
enum PlainState : unsigned char {
  AFTER_TOKEN, AFTER_BLANK, IN_CHARS, IN_STRING, IN_WORD,
  LIVE_STATES = IN_WORD + NAMEMAX, ENDED = LIVE_STATES, CHANGED = ENDED + STEP
};

// The bytes as the automaton tells them apart.
enum PlainClass : unsigned char { P_END, P_OTHER, P_BLANK, P_WORD, P_CHANGES, P_APOSTROPHE, P_QUOTE, PLAIN_CLASSES };

constexpr PlainClass plain_class(int c) {
  switch (KIND[c]) {
    case END: return P_END;
    case OTHER: return P_OTHER;
    case BLANK: return c == ' ' ? P_BLANK : P_CHANGES;
    case WORD: return P_WORD;
    case QUOTE: return c == '\'' ? P_APOSTROPHE : P_QUOTE;
    default: return P_CHANGES;
  }
}

// One byte's step inside a literal: every byte is kept up to its closing
// quote; a literal that the line ends is closed by the rewriting.
constexpr int literal_next(int s, PlainClass k) {
  if (k == P_END) return CHANGED;
  if ((s == IN_CHARS && k == P_APOSTROPHE) || (s == IN_STRING && k == P_QUOTE)) return AFTER_TOKEN;
  return s;
}

// One byte's step. When watch is set a word of NAMEMAX characters already
// needs the rewriting (which reports such words).
constexpr int plain_next(int s, PlainClass k, bool watch) {
  if (s == IN_CHARS || s == IN_STRING) return literal_next(s, k);
  switch (k) {
    case P_END: return ENDED;
    case P_OTHER: return AFTER_TOKEN;
    case P_BLANK: return s != AFTER_BLANK ? AFTER_BLANK : CHANGED;
    case P_WORD: {
      int length = s >= IN_WORD ? s - IN_WORD + 2 : 1;
      int longest = watch ? NAMEMAX - 1 : NAMEMAX;
      return length <= longest ? IN_WORD + length - 1 : CHANGED;
    }
    case P_APOSTROPHE: return IN_CHARS;
    case P_QUOTE: return IN_STRING;
    default: return CHANGED;
  }
}

// The classes of two bytes make one number, a digit of base PLAIN_CLASSES
// each, the first byte's the higher; two bytes read as one 16-bit word
// give it from PAIR. A look's group is the number of its first pair
// shifted over that of its second, so a look is two reads of the line,
// two of PAIR, a shift and an add.
constexpr int PAIRS = PLAIN_CLASSES * PLAIN_CLASSES;
constexpr int PAIR_BITS = 6;
static_assert(PAIRS <= 1 << PAIR_BITS);
constexpr int GROUPS = 1 << (2 * PAIR_BITS);
static_assert(STEP == 4, "a look is two pairs of bytes");

using PairTable = std::array<uint8_t, 65536>;
constexpr PairTable plain_pairs() {
  PairTable t{};
  for (int w = 0; w < 65536; ++w) {
    // The byte that comes first in memory is the low one of the word on a
    // little-endian host.
    bool little = std::endian::native == std::endian::little;
    int first = little ? w & 0xFF : w >> 8;
    int second = little ? w >> 8 : w & 0xFF;
    t[w] = static_cast<uint8_t>(plain_class(first) * PLAIN_CLASSES + plain_class(second));
  }
  return t;
}
constexpr PairTable PAIR = plain_pairs();

// The pair of classes of the two bytes at p.
inline int pair_at(const unsigned char* p) {
  uint16_t w;
  memcpy(&w, p, sizeof w);
  return PAIR[w];
}

// The automaton as one table: the entry for state s and the group g of
// four classes is at s * GROUPS + g and holds the state after the four
// bytes times GROUPS, so that the next look only adds the group (an end
// is held as plain_entry below says).
using PlainTable = std::array<uint16_t, LIVE_STATES * GROUPS>;
static_assert(LIVE_STATES * GROUPS + STEP <= UINT16_MAX);

// The state after the look of the group; a group that no bytes give (a
// pair's number past PAIRS) is never looked up.
constexpr int plain_look(int s, int group, bool watch) {
  int pairs[2] = {group >> PAIR_BITS, group & ((1 << PAIR_BITS) - 1)};
  if (pairs[0] >= PAIRS || pairs[1] >= PAIRS) return CHANGED;
  for (int j = 0; j < STEP; ++j) {
    int pair = pairs[j / 2];
    int k = j % 2 == 0 ? pair / PLAIN_CLASSES : pair % PLAIN_CLASSES;
    s = plain_next(s, static_cast<PlainClass>(k), watch);
    if (s == ENDED) return ENDED + j;
    if (s == CHANGED) return CHANGED;
  }
  return s;
}

// An entry for an end is FINISHED and the end's offset from ENDED: the
// terminator's byte in the look, or STEP for a text that changes.
constexpr int FINISHED = LIVE_STATES * GROUPS;
constexpr int plain_entry(int s) { return s < LIVE_STATES ? s * GROUPS : FINISHED + s - ENDED; }

constexpr PlainTable plain_table(bool watch) {
  PlainTable t{};
  for (int s = 0; s < LIVE_STATES; ++s)
    for (int g = 0; g < GROUPS; ++g) t[s * GROUPS + g] = static_cast<uint16_t>(plain_entry(plain_look(s, g, watch)));
  return t;
}
constexpr std::array<PlainTable, 2> PLAIN = {plain_table(false), plain_table(true)};

// The state after the look at the four bytes at p, from state.
inline unsigned plain_look_at(const uint16_t* next, unsigned state, const unsigned char* p) {
  return next[state + (pair_at(p) << PAIR_BITS) + pair_at(p + 2)];
}

// The length of text up to its terminator when the rewriting leaves it as
// it is, otherwise -1. The bytes are copied to `to` as they are read, two
// looks' worth at a time, so that a plain text is kept once it is
// recognised; what is written for a text that is not plain is to be
// written over. The copies read and write up to seven bytes past the
// terminator: the line buffers have room past their guard.
static_assert(2 * STEP - 1 <= LINESLACK);
inline int plain_copy(const unsigned char* text, unsigned char* to, bool watch) {
  const uint16_t* next = PLAIN[watch].data();
  unsigned state = AFTER_TOKEN * GROUPS;
  int n = 0;  // where the look starts, in the text and in its copy
  for (;;) {
    memcpy(to + n, text + n, 2 * STEP);
    state = plain_look_at(next, state, text + n);
    if (state >= FINISHED) break;
    n += STEP;
    state = plain_look_at(next, state, text + n);
    if (state >= FINISHED) break;
    n += STEP;
  }
  if (state == plain_entry(CHANGED)) return -1;
  return n + static_cast<int>(state) - FINISHED;
}

}  // namespace

// Called before a new line replaces the one in sc.line: when that one had
// text, its raw form (in sc.back) is kept as the previous line, by changing
// places with the buffer of the one kept before, with the position of its
// last character and where it came from.
inline void Compiler::keep_previous_line() {
  if (!(sc.line[0] > ' ' || (sc.line[0] == ' ' && sc.line[1] > ' '))) return;
  int end = sc.kept_length >= 0 ? sc.kept_length
                                : static_cast<int>(strnlen(reinterpret_cast<const char*>(sc.line), LINESIZE - 1));
  while (end > 0 && sc.line[end - 1] == ' ') end--;
  dg.prev_last = static_cast<int16_t>(end - 1);
  dg.prev_origin = dg.origin;
  std::swap(sc.back, dg.prev_raw);
  if (dg.prev_open != sc.cur_open) {
    strcpy(dg.prev_file, sc.cur_file);
    dg.prev_open = sc.cur_open;
  }
  dg.have_prev = true;
}

// Reads the next line and rewrites it into the second buffer, which then
// becomes the line the parsers read.
void Compiler::preprocess() {
  if (sc.cmode != 1) {
    inline_();
    return;
  }
  keep_previous_line();
  ifline();
  if (sc.eof) return;
  if (sc.cur_open != sc.raw_open) {
    strcpy(sc.cur_file, sc.raw_file);
    sc.cur_open = sc.raw_open;
  }
  sc.cur_lineno = sc.raw_lineno;
  dg.origin.depth = sc.incdepth;
  dg.origin.split = false;
  dg.serial++;
  dg.in_keep = true;
  // The white space before the line's text, already measured, is kept
  // as one blank.
  int m = 0;
  if (sc.text_at > 0) sc.back[m++] = ' ';
  sc.line[LINESIZE - 1] = 0;  // the guard ends the text
  // A plain text is copied as it is looked at. The blank is written only
  // when the text starts further on, so the last copy starts at the
  // guard's place at the latest, and ends within the kept line's slack.
  int plain = plain_copy(sc.line + sc.text_at, sc.back + m, dg.watch_words);
  // Mostly the text is plain and short enough that its terminator leaves
  // room after it (the terminator put at LINEMAX - 1 makes the line too
  // long), and then only its end is written.
  int length;
  if (plain >= 0 && m + plain < LINEMAX - 1) {
    length = m + plain;
    sc.back[length] = 0;
  } else {
    length = keep_rewritten(m, plain);
  }
  dg.in_keep = false;
  dg.origin.lineno = sc.raw_lineno;
  dg.origin.piece_col = sc.raw_piece_col;
  std::swap(sc.line, sc.back);
  sc.line[LINESIZE - 1] = 0;
  sc.lptr = 0;
  sc.kept_length = static_cast<int16_t>(length);
}

// The rest of preprocess for a line that the rewriting changes, or that
// fills the line being kept: m characters are kept already, and plain is
// the length of the plain text copied after them, or -1. Returns the
// length of the line kept.
int Compiler::keep_rewritten(int m, int plain) {
  if (plain >= 0) {
    m += plain;
    sc.lptr = static_cast<int16_t>(sc.text_at + plain);
  } else {
    sc.lptr = sc.text_at;
    m = keep_line(m);
  }
  int length = m;
  put(sc.back, m, 0);
  if (m == LINEMAX) errrpt("LINE TOO LONG");
  return length;
}

// Writes the rest of the line into the second buffer as the parsers see
// it: white space compressed, comments dropped, literals closed, words cut.
// It goes on after the kept characters already there and returns the
// length written. No raw line it reads is longer than longest. The
// positions are kept in locals and the cursor is set only where a routine
// that reads it is called.
[[gnu::always_inline]] inline int Compiler::keep_line(int kept, int longest) {
  unsigned char* out = sc.back;
  int m = kept;
  sc.line[LINESIZE - 1] = 0;  // the guard ends every run below
  for (;;) {
    const unsigned char* in = sc.line;
    int i = sc.lptr;
    // The text kept is never longer than the text read, so when the rest
    // of the raw line fits, the line being kept need not be watched for
    // overflow (it can fill up after a comment that ended on a later line).
    auto long_word = [this](int start, int end) { note_long_word(start, end); };
    if (m + (longest - i) <= LINEMAX) i = keep_text<false>(in, i, out, m, dg.watch_words, long_word);
    else i = keep_text<true>(in, i, out, m, dg.watch_words, long_word);
    sc.lptr = static_cast<int16_t>(i);
    switch (KIND[in[i]]) {
      case QUOTE:
        keep_literal(out, m);
        break;
      case SLASH:
        comment_skip();
        // What follows comes from the line the comment ended on.
        dg.origin.split_out = static_cast<int16_t>(m);
        dg.origin.split_raw = sc.lptr;
        break;
      default:
        return m;
    }
  }
}

// Copies a string or character literal unchanged; an unterminated one is
// reported and closed at the end of the line.
void Compiler::keep_literal(unsigned char* out, int& m) {
  const unsigned char* in = sc.line;
  int i = sc.lptr;
  int quote = in[i++];
  put(out, m, quote);
  while (in[i] != quote) {
    if (in[i] == 0) {
      sc.lptr = static_cast<int16_t>(i);
      errrpt(quote == '"' ? "MISSING \"" : "MISSING '");
      break;
    }
    put(out, m, in[i++]);
  }
  if (in[i]) i++;
  put(out, m, quote);
  sc.lptr = static_cast<int16_t>(i);
}

// Skips a comment, reading further raw lines as needed. The line on which
// the comment began stays the one named in diagnostics: only the raw
// position moves on.
void Compiler::comment_skip() {
  inchar();
  inchar();
  for (;;) {
    if (cur_ch() == 0) comment_spans_lines();
    int c = inchar();
    if (c == 0 && sc.eof) break;
    if (c == '*' && cur_ch() == '/') {
      get_ch();
      break;
    }
  }
}

void Compiler::addmac() {
  if (!symname(pp.msname)) {
    illname();
    kill();
    return;
  }
  bool had_room = pp.macptr < MACSIZE - 1;
  pp.endwrites = 0;
  for (int i = 0; i <= static_cast<int>(strlen(pp.msname)); ++i)
    putmac(static_cast<unsigned char>(pp.msname[i]));
  while (white(cur_ch())) get_ch();
  while (cur_ch()) putmac(get_ch());
  putmac(0);
  // The entry that reaches the last byte is whole when its terminator was
  // the only byte written there.
  if (had_room && pp.macptr == MACSIZE - 1) pp.last_cut = pp.endwrites > 1;
  if (pp.macptr == MACSIZE - 1) oflerr();
}

int Compiler::putmac(int c) {
  if (pp.macptr == MACSIZE - 1) pp.endwrites++;
  pp.macro_pool[pp.macptr] = static_cast<unsigned char>(c);
  if (pp.macptr < MACSIZE - 1) pp.macptr++;
  return c;
}

// Finds the definition of a macro. Only whole entries are searched: an
// entry cut short by a full pool is not found, one that fitted exactly is,
// and no byte past the pool is read.
int Compiler::findmac(const char* sname) {
  const unsigned char* pool = pp.macro_pool;
  int p = 0;
  while (p < pp.macptr) {
    int q = p;
    while (q < pp.macptr && pool[q]) q++;
    if (q >= pp.macptr) return -1;
    int d = q + 1;
    int e = d;
    while (e < pp.macptr && pool[e]) e++;
    bool whole = e < pp.macptr || (e == MACSIZE - 1 && pool[e] == 0 && !pp.last_cut);
    if (!whole) return -1;
    if (astreq(sname, reinterpret_cast<const char*>(pool + p), NAMEMAX)) return d;
    p = e + 1;
  }
  return -1;
}

}  // namespace mz7

namespace mz7 {

// A definition from the command line (-D NAME=VALUE): the text goes through
// the preprocessor and the #define routine as a line of the source would,
// but is read from no file, so it is neither counted, nor copied into the
// output, nor numbered.
void Compiler::predefine(const std::string& name, const std::string& value) {
  std::string text = name + " " + value;
  kill();
  size_t n = text.size() < LINESIZE - 1 ? text.size() : LINESIZE - 1;
  memcpy(sc.line, text.data(), n);
  sc.line[n] = 0;
  strcpy(sc.raw_file, "<command-line>");
  strcpy(sc.cur_file, sc.raw_file);
  sc.raw_open = sc.cur_open = -2;  // the next line read names its file again
  sc.raw_lineno = sc.cur_lineno = 0;
  dg.in_keep = true;
  sc.lptr = 0;
  int m = keep_line(0, LINESIZE - 1);  // its text may be longer than a raw line
  put(sc.back, m, 0);
  dg.in_keep = false;
  std::swap(sc.line, sc.back);
  sc.line[LINESIZE - 1] = 0;
  sc.lptr = 0;
  addmac();
  kill();
}

}  // namespace mz7

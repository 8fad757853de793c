// State of the batch run's diagnostics: where the text of the line being
// compiled came from (so that a position in the preprocessed line can be
// shown in the original one), the include chain, the warnings asked for
// and the places that later messages refer back to.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/limits.h"

namespace mz7 {

// The warnings of the batch run, each with its -W name.
enum class Warning : uint8_t {
  SixChars,
  UndefinedFunction,
  Grouping,
  LogicalValue,
  MacroValue,
  PointerScale,
  Nul,
  Count
};

constexpr int WARNING_COUNT = static_cast<int>(Warning::Count);

// The -W name of a warning ("six-chars").
const char* warning_name(Warning w);
// The warning of a -W name; false when there is none.
bool find_warning(const std::string& name, Warning& w);

struct WarningOptions {
  bool on[WARNING_COUNT] = {true, true, true, true, true, true, true};
  bool all_off = false;  // -w
  bool as_errors = false;  // -Werror
  bool enabled(Warning w) const { return !all_off && on[static_cast<int>(w)]; }
};

enum class ColorMode : uint8_t { Auto, Always, Never };

// A place in the source as the user sees it, with what is needed to show
// it again later: the include chain, the line and the column.
struct Place {
  std::string file;
  int line = 0;
  int column = 1;            // 1-based, tabs counted to the next multiple of 8
  std::string text;          // the original line
  int index = 0;             // byte offset of the column in text
  std::vector<std::pair<std::string, int>> included_from;  // innermost first
};

// What a Place is worked out from, kept as copies: taken cheaply where a
// place may be needed later (every declaration), and made into the Place
// only when a message shows it.
struct PlaceMark {
  struct Site {
    char file[FNAMESIZE] = {};
    int16_t line = 0;
  };
  char file[FNAMESIZE] = {};
  int line = 0;
  unsigned char raw[LINESIZE] = {};  // the original line
  // The byte offset in raw: `target` itself when direct, otherwise the
  // raw offset of preprocessed position target, found from from_raw and
  // from_out on (diag::raw_offset).
  bool direct = false;
  int16_t target = 0, from_raw = 0, from_out = 0;
  int depth = 0;
  int piece_col = 0;
  Site sites[NUNITS];  // the include chain, the first `depth` of them
};

// Where the text of a preprocessed line came from, beside its file: one
// block, so that it is kept for the previous line in one copy.
struct LineOrigin {
  // When a comment ran over several raw lines, split is set and the rest
  // of the preprocessed line from split_out on comes from the last one, in
  // which it begins at split_raw.
  bool split = false;
  int16_t split_out = 0;
  int16_t split_raw = 0;
  int16_t lineno = 0;        // line number of the raw line the line ends on
  int16_t depth = 0;         // include depth
  int piece_col = 0;         // columns before its raw line (the rest of a longer one)
};

struct DiagState {
  // The line being compiled: where it came from, and the first raw line
  // when a comment ran over several (the last one is kept in sc.back).
  LineOrigin origin;
  unsigned char first_raw[LINESIZE] = {};
  bool in_keep = false;      // sc.line holds a raw line being preprocessed

  // The last line with text before the one being compiled: its raw text
  // (a buffer that changes places with sc.back), where it came from and
  // the position of its last character in its preprocessed form.
  // Where its text ends in the raw text is worked out only when a
  // diagnostic asks for it (Compiler::prev_end).
  unsigned char prev_buf[LINESIZE + LINESLACK] = {};  // as sc.bufs
  unsigned char* prev_raw = prev_buf;
  bool have_prev = false;
  int16_t prev_last = 0;
  LineOrigin prev_origin;
  int32_t prev_open = -1;
  char prev_file[FNAMESIZE] = {};

  // The #include line that opened the file of each depth.
  using Site = PlaceMark::Site;
  Site sites[NUNITS];

  std::string detail;        // added to the next batch message: "BAD FILENAME: ..."
  std::vector<std::string> notes_pending;

  // Names of six or more characters met so far: the first full name of
  // each six-character prefix, and where it was met.
  struct Word {
    std::string name;
    Place where;
  };
  std::unordered_map<std::string, Word> long_words;
  std::set<std::string> six_warned;
  // Where each global and local was declared, by its table entry, with
  // its name as the table holds it.
  struct Declared {
    PlaceMark where;
    char name[NAMESIZE] = {};
  };
  std::map<int16_t, Declared> declared_glb;
  std::map<int16_t, Declared> declared_loc;
  // The first call of each function not known when called.
  std::map<int16_t, Place> first_call;

  int32_t serial = 0;        // counts the preprocessed lines
  bool watch_words = false;  // six-chars is on: long words are noted
  int16_t name_pos = 0;      // where the last name read began, and on which line
  int32_t name_serial = -1;
  bool missing_token = false;  // the error being reported is a missing token
  std::vector<std::string> includes_opened;  // for the dependency file

  int warnings = 0;
  int warning_errors = 0;    // warnings given as errors under -Werror
  bool color = false;
};

}  // namespace mz7

// The warnings for code that compiles but does not do what a C programmer
// expects of it, and the notes that point back to a name's first
// declaration. They are given in the batch run only, on standard error.
#include <cctype>
#include <cstring>
#include <string_view>

#include "common/compiler.h"
#include "diag/position.h"

namespace mz7 {

namespace {

struct WarningInfo {
  Warning w;
  const char* name;
};

const WarningInfo WARNINGS[] = {
    {Warning::SixChars, "six-chars"},         {Warning::UndefinedFunction, "undefined-function"},
    {Warning::Grouping, "grouping"},          {Warning::LogicalValue, "logical-value"},
    {Warning::MacroValue, "macro-value"},     {Warning::PointerScale, "pointer-scale"},
    {Warning::Nul, "nul"},
};

// The run-time routines that every output declares with REF, by the name
// a C program calls them with (cut to six characters).
const char* const RUNTIME_FUNCTIONS[] = {"getcha", "gets", "putcha", "puts", "locate", "poll", "tscrn", "exit"};

bool runtime_function(const char* name) {
  for (const char* r : RUNTIME_FUNCTIONS)
    if (strcasecmp(r, name) == 0) return true;
  return false;
}

std::string quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace

const char* warning_name(Warning w) {
  for (const WarningInfo& i : WARNINGS)
    if (i.w == w) return i.name;
  return "";
}

bool find_warning(const std::string& name, Warning& w) {
  for (const WarningInfo& i : WARNINGS)
    if (name == i.name) {
      w = i.w;
      return true;
    }
  return false;
}

// The whole word of the original line at a place: the name as written,
// before it was cut to six characters.
std::string Compiler::word_at(const Place& p) const {
  size_t end = static_cast<size_t>(p.index);
  while (end < p.text.size() && alnum(static_cast<unsigned char>(p.text[end]))) end++;
  return p.text.substr(static_cast<size_t>(p.index), end - static_cast<size_t>(p.index));
}

// A word of six or more characters in the raw line being preprocessed
// (sc.line, from start to end): a name that an earlier, different one
// already stands for in its first six characters is reported, once.
void Compiler::note_long_word(int start, int end) {
  const unsigned char* in = sc.line;
  if (!alpha(in[start]) || (start > 0 && in[start - 1] == '#')) return;
  std::string_view full(reinterpret_cast<const char*>(in) + start, static_cast<size_t>(end - start));
  std::string prefix(full.substr(0, NAMEMAX));
  auto it = dg.long_words.find(prefix);
  if (it == dg.long_words.end()) {
    Place here = make_place(sc.raw_file, sc.raw_lineno, in, start, sc.incdepth, sc.raw_piece_col);
    dg.long_words.emplace(prefix, DiagState::Word{std::string(full), std::move(here)});
    return;
  }
  if (it->second.name == full || !dg.six_warned.insert(std::string(full)).second) return;
  Place here = make_place(sc.raw_file, sc.raw_lineno, in, start, sc.incdepth, sc.raw_piece_col);
  warn_at(Warning::SixChars, here,
          quoted(std::string(full)) + " is the same name as " + quoted(it->second.name) +
              " to this compiler: names are significant to six characters");
  batch_note(it->second.where, quoted(it->second.name) + " is here");
}

// Where a name was declared, for the note of a later "ALREADY IN USE".
// Only what the place is worked out from is kept: few declarations are
// ever referred back to.
void Compiler::note_declared(int16_t entry, int16_t table) {
  if (!opt.batch) return;
  DiagState::Declared& d = (table == GLOBAL_TAB ? dg.declared_glb : dg.declared_loc)[entry];
  if (dg.name_serial == dg.serial) mark_at(dg.name_pos, d.where);
  else mark_here(d.where);
  memcpy(d.name, symp(entry, table), NAMEMAX);
  d.name[NAMEMAX] = 0;
}

// The note after "ALREADY IN USE": where the name was declared first, and
// when the two are written differently, that only six characters count.
void Compiler::note_first_declaration(const char* name) {
  if (!opt.batch) return;
  const DiagState::Declared* first = nullptr;
  if (int16_t e = findloc(name); e && dg.declared_loc.count(e)) first = &dg.declared_loc[e];
  else if (int16_t g = findglb(name); g && dg.declared_glb.count(g)) first = &dg.declared_glb[g];
  if (!first) return;
  Place where = place_of(first->where);
  std::string first_name = word_at(where);
  if (first_name.empty()) first_name = first->name;
  std::string now = dg.name_serial == dg.serial ? word_at(place_at(dg.name_pos)) : std::string(name);
  std::string msg = quoted(first_name) + " was declared here";
  if (!now.empty() && now != first_name)
    msg += "; names are significant to six characters, so " + quoted(now) + " is the same name";
  batch_note(where, msg);
}

// A call of a name not known as anything: the first one is kept, for the
// warning at the end if the function is never defined.
void Compiler::note_call(int16_t entry, int name_start) {
  if (!warning_on(Warning::UndefinedFunction) || entry == 0) return;
  int at = sc.lptr;  // just after the name: a call goes on with "("
  if (at < LINESIZE - 2 && sc.line[at] == ' ') at++;
  if (at >= LINESIZE - 1 || sc.line[at] != '(') return;
  if (!dg.first_call.count(entry)) dg.first_call.emplace(entry, place_at(name_start));
}

void Compiler::warn_undefined_functions() {
  if (!warning_on(Warning::UndefinedFunction)) return;
  for (const auto& [entry, place] : dg.first_call) {
    const unsigned char* s = symp(entry, GLOBAL_TAB);
    const char* name = reinterpret_cast<const char*>(s);
    if (s[IDENT] != FUNCTION || getint(s + OFFSET) != FUNC_CALLED || runtime_function(name)) continue;
    std::string full = word_at(place);
    warn_at(Warning::UndefinedFunction, place,
            "function " + quoted(full.empty() ? name : full) +
                " is called but neither defined in this file nor declared extern: the assembler will not find it");
  }
}

// A macro read where a number is wanted whose text is not a plain number:
// only its leading digits count.
void Compiler::warn_macro_value(const char* name, int16_t value, int name_start) {
  if (!warning_on(Warning::MacroValue)) return;
  int d = findmac(name);
  std::string text = d >= 0 ? reinterpret_cast<const char*>(pp.macro_pool + d) : "";
  Place p = place_at(name_start);
  std::string full = word_at(p);
  warn_at(Warning::MacroValue, p,
          "macro " + quoted(full.empty() ? name : full) + " is defined as " + quoted(text) +
              ", which is not a plain number: it is read as " + std::to_string(value) + " here");
}

// The value of "||" or "&&" is used other than as a condition.
void Compiler::report_logical_value() {
  ex.logical_pending = false;
  if (!warning_on(Warning::LogicalValue)) return;
  Place p = ex.logical_line == dg.serial ? place_at(ex.logical_pos) : place_here();
  warn_at(Warning::LogicalValue, p,
          std::string("the value of '") + ex.logical_op + ex.logical_op +
              "' is not 1 when true with this compiler; use it only as a condition");
}

}  // namespace mz7

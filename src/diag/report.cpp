// The batch run's messages on standard error, in the form editors and
// build tools read: "FILE:LINE:COLUMN: error: MESSAGE", the include chain
// before it, the original line and a caret under the column after it, and
// notes that point back to earlier places. Warnings take the same form
// with their -W name. The output file's error blocks are written apart
// from these (output/errors.cpp) and do not change with them.
#include <cstring>
#include <string>

#include "common/compiler.h"

namespace mz7 {

namespace {

enum class Kind { Error, Warning, Note };

// The escape sequences of the usual compiler colours.
const char* const BOLD = "\033[01m\033[K";
const char* const RESET = "\033[m\033[K";
const char* kind_color(Kind k) {
  switch (k) {
    case Kind::Error: return "\033[01;31m\033[K";
    case Kind::Warning: return "\033[01;35m\033[K";
    case Kind::Note: return "\033[01;36m\033[K";
  }
  return "";
}
const char* const CARET_COLOR = "\033[01;32m\033[K";

const char* kind_word(Kind k) {
  switch (k) {
    case Kind::Error: return "error";
    case Kind::Warning: return "warning";
    case Kind::Note: return "note";
  }
  return "";
}

struct Painter {
  bool on;
  std::string paint(const std::string& text, const char* color) const {
    return on ? color + text + RESET : text;
  }
};

// "In file included from a.h:2,\n                 from main.c:3:\n"
std::string chain_text(const Place& p, const Painter& c) {
  std::string s;
  for (size_t i = 0; i < p.included_from.size(); ++i) {
    const auto& [file, line] = p.included_from[i];
    s += i == 0 ? "In file included from " : "                 from ";
    s += c.paint(file + ":" + std::to_string(line), BOLD);
    s += i + 1 == p.included_from.size() ? ":\n" : ",\n";
  }
  return s;
}

// The original line and, under it, the caret: the blanks before it copy
// the line's tabs, so that it stands under the column with any tab width.
std::string quote_text(const Place& p, const Painter& c) {
  std::string s = p.text + "\n";
  for (int i = 0; i < p.index && i < static_cast<int>(p.text.size()); ++i) s += p.text[i] == '\t' ? '\t' : ' ';
  return s + c.paint("^", CARET_COLOR) + "\n";
}

std::string message_text(const Place& p, Kind k, const std::string& msg, const std::string& option,
                         const Painter& c) {
  std::string s = c.paint(p.file + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) + ":", BOLD);
  s += " " + c.paint(std::string(kind_word(k)) + ":", kind_color(k)) + " " + msg;
  if (!option.empty()) s += " [" + c.paint(option, kind_color(k)) + "]";
  return s + "\n" + quote_text(p, c);
}

}  // namespace

// A whole message in one write: standard error has no buffer, and a run
// may give hundreds of warnings.
void Compiler::put_diagnostic(const std::string& text) {
  if (host.err_midline) tiputchar('\n');
  if (text.empty()) return;
  FILE* err = host.con.err;
  if (host.ordered && host.last_stream && host.last_stream != err) fflush(host.last_stream);
  host.last_stream = err;
  fwrite(text.data(), 1, text.size(), err);
  host.err_midline = text.back() != '\n';
}

// The batch form of an error report.
void Compiler::batch_report(const char* txt) {
  Painter c{dg.color};
  Place p = dg.missing_token ? place_of_missing() : place_here();
  std::string msg = txt;
  if (!dg.detail.empty()) msg += ": " + dg.detail;
  std::string s = chain_text(p, c) + message_text(p, Kind::Error, msg, "", c);
  put_diagnostic(s);
  dg.detail.clear();
}

// A note after a message, pointing back to an earlier place.
void Compiler::batch_note(const Place& p, const std::string& msg) {
  Painter c{dg.color};
  put_diagnostic(message_text(p, Kind::Note, msg, "", c));
}

// A warning at a place; under -Werror it is an error that fails the run.
void Compiler::warn_at(Warning w, const Place& p, const std::string& msg) {
  if (!opt.batch || !opt.warnings.enabled(w)) return;
  Painter c{dg.color};
  bool as_error = opt.warnings.as_errors;
  std::string option = as_error ? std::string("-Werror=") + warning_name(w) : std::string("-W") + warning_name(w);
  put_diagnostic(chain_text(p, c) + message_text(p, as_error ? Kind::Error : Kind::Warning, msg, option, c));
  dg.warnings++;
  if (as_error) dg.warning_errors++;
}

void Compiler::warn(Warning w, const std::string& msg) {
  if (!opt.batch || !opt.warnings.enabled(w)) return;
  warn_at(w, place_here(), msg);
}

}  // namespace mz7

// Field splitting of source lines. Column 1 decides: "*" starts a comment,
// a blank or tab means no label, anything else starts the label.
#include "line.h"

#include "lex.h"

namespace mz7::as {
namespace {

size_t skip_blanks(std::string_view s, size_t i) {
  while (i < s.size() && is_blank(s[i])) ++i;
  return i;
}

size_t skip_word(std::string_view s, size_t i) {
  while (i < s.size() && !is_blank(s[i])) ++i;
  return i;
}

}  // namespace

Fields split_fields(std::string_view line) {
  Fields f;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line[0] == '*' || trim(line).empty()) return f;
  f.empty = false;
  size_t i = 0;
  if (!is_blank(line[0])) {
    i = skip_word(line, 0);
    f.label = line.substr(0, i);
  }
  size_t m = skip_blanks(line, i);
  size_t e = skip_word(line, m);
  f.mnemonic = line.substr(m, e - m);
  f.rest = line.substr(skip_blanks(line, e));
  return f;
}

std::string_view operand_field(std::string_view rest) {
  bool quoted = false;
  size_t i = 0;
  for (; i < rest.size(); ++i) {
    char c = rest[i];
    if (c == '\'') quoted = !quoted;
    if (quoted) continue;
    if (c == '\t') break;
    if (c == ' ' && i + 1 < rest.size() && is_blank(rest[i + 1])) break;
  }
  return trim(rest.substr(0, i));
}

}  // namespace mz7::as

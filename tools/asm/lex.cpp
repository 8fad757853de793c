// Text helpers: trimming, symbol and register names, list splitting.
#include "lex.h"

namespace mz7::as {

// Cuts source text into pieces and recognises names in it. trim and split_list return views into
// the caller's text, which must outlive them, while upper and printable return copies.
std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

bool is_symbol(std::string_view s) {
  if (s.empty() || !is_symbol_start(s[0]) || s == "$") return false;  // "$" alone is the location
  for (char c : s)
    if (!is_symbol_char(c)) return false;
  return true;
}

std::optional<int> register_name(std::string_view s) {
  if (s.size() < 2 || s.size() > 3 || (s[0] != 'R' && s[0] != 'r')) return std::nullopt;
  int n = 0;
  for (char c : s.substr(1)) {
    if (!is_digit(c)) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  // Runs after the digit loop, so only all-digit names get here; R0 itself has length 2 and
  // passes.
  if (s.size() == 3 && s[1] == '0') return std::nullopt;  // "R05" is a symbol
  if (n > 15) return std::nullopt;
  return n;
}

std::string upper(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return r;
}

// Empty items are kept: "A,,B" gives three and "A," gives two, so the caller can count operands. A
// doubled quote flips the state twice and leaves it unchanged, and the comma in 'A,B' does not
// split.
std::vector<std::string_view> split_list(std::string_view s) {
  std::vector<std::string_view> items;
  if (trim(s).empty()) return items;
  bool quoted = false;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\'') quoted = !quoted;
    else if (quoted) continue;
    else if (c == '(') ++depth;
    else if (c == ')' && depth > 0) --depth;
    else if (c == ',' && depth == 0) {
      items.push_back(trim(s.substr(start, i - start)));
      start = i + 1;
    }
  }
  items.push_back(trim(s.substr(start)));
  return items;
}

std::string printable(std::string_view s) {
  std::string r;
  // One '?' replaces one byte, so a multibyte character shows as several.
  for (char c : s.substr(0, 40)) r += (c >= 0x20 && c < 0x7F) ? c : '?';
  if (s.size() > 40) r += "...";
  return r;
}

}  // namespace mz7::as

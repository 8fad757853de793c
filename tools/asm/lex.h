// Character classes and small text helpers shared by the line splitter,
// the expression reader and the operand reader.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mz7::as {

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool is_symbol_start(char c) { return is_letter(c) || c == '$' || c == '#' || c == '_'; }
inline bool is_symbol_char(char c) { return is_symbol_start(c) || is_digit(c); }

// Strips blanks and tabs at both ends.
std::string_view trim(std::string_view s);

// True when s is a well-formed symbol name ("$" alone is not one).
bool is_symbol(std::string_view s);

// The number of a workspace register name R0..R15 (either case), if s is one.
std::optional<int> register_name(std::string_view s);

// Upper-case copy (ASCII letters only).
std::string upper(std::string_view s);

// Splits a list at commas that are outside quotes and parentheses; every
// item is trimmed. An empty text gives an empty list.
std::vector<std::string_view> split_list(std::string_view s);

// A printable rendering of s for messages: control and non-ASCII bytes are
// shown as '?', and the text is cut after 40 characters.
std::string printable(std::string_view s);

}  // namespace mz7::as

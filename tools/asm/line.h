// Splits one source line into its fields: label, mnemonic, operand field
// and comment.
#pragma once

#include <string_view>

namespace mz7::as {

struct Fields {
  bool empty = true;           // comment line or blank line: nothing to do
  std::string_view label;      // text from column 1, if any
  std::string_view mnemonic;   // as written (compare case-insensitively)
  std::string_view rest;       // everything after the mnemonic's blanks
};

Fields split_fields(std::string_view line);

// The operand field at the start of rest: it ends at a tab or at two blanks
// in a row, except inside a quoted string; trailing blanks are dropped.
std::string_view operand_field(std::string_view rest);

}  // namespace mz7::as

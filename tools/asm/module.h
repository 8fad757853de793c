// One assembled module: its bytes from offset 0, the words the linker must
// still fill in, its exported names and its entry, ready to be placed.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "asm.h"
#include "value.h"

namespace mz7::as {

// A word the linker completes once module addresses are known.
struct Fixup {
  enum class Kind : uint8_t {
    Word,  // the value itself
    Jump,  // bits | displacement from the next word to the value, in words
  };
  Kind kind = Kind::Word;
  uint32_t offset = 0;  // where in the module
  uint16_t bits = 0;
  Value value;          // relocatable, external, or (jumps) absolute
  int line = 0;
};

struct Export {
  std::string name;
  Value value;  // absolute or relocatable
  int line = 0;
};

// A source line as the listing shows it.
struct ListedLine {
  int line = 0;
  std::string_view text;
  bool has_address = false;
  uint32_t offset = 0;  // module offset of the line's first byte
  uint32_t size = 0;    // bytes it produced (0 for BSS: reserved, not listed)
  bool bytes = false;   // list as bytes rather than words
  std::optional<Value> equ;  // the value an EQU line gives its label
};

struct Module {
  std::string file;
  std::vector<uint8_t> bytes;  // the module's contents; its size is the module size
  std::vector<Fixup> fixups;
  std::vector<Export> exports;
  std::vector<Export> labels;  // every label of the module, by name
  std::optional<Value> entry;            // the END operand, if any
  int entry_line = 0;
  std::vector<ListedLine> listing;
  std::vector<Diagnostic> diagnostics;
  bool overflow = false;  // the module alone exceeds memory (already reported)
};

// Assembles one source; the listing is kept when asked (it refers to the
// source text, which must outlive the module).
Module assemble_module(const Source& source, bool keep_listing);

}  // namespace mz7::as

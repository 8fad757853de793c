// The assembler of one module: two passes over the source. The first pass
// gives every label its offset and fixes every statement's size (sizes
// depend only on how operands are written, never on symbol values); the
// second pass encodes, now that every symbol is known.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "line.h"
#include "module.h"
#include "opcodes.h"

namespace mz7::as {

class ModuleAssembler {
 public:
  ModuleAssembler(const Source& source, bool keep_listing);
  Module run();

 private:
  struct Symbol {
    enum class Kind : uint8_t { Label, Equ, Ref, Pending };
    Kind kind = Kind::Label;
    Value value;
    int line = 0;
    std::string_view expr;  // a pending EQU's operand
    uint32_t here = 0;      // and its "$"
  };
  // An addressing-mode field with its optional extra word.
  struct General {
    uint16_t bits = 0;  // T and S fields: TTSSSS
    bool has_word = false;
    std::optional<Value> word;
  };

  // passes (assembler.cpp)
  void pass(int number);
  void statement(std::string_view line);
  void encode(const Fields& fields, ListedLine& listed);
  void define_label(std::string_view label);
  void settle_equates();
  void collect_exports();
  void collect_labels();

  // symbols and expressions (assembler.cpp)
  std::optional<Value> lookup(std::string_view name);
  std::optional<Value> eval(std::string_view text);
  std::optional<int64_t> eval_absolute(std::string_view text, int64_t low, int64_t high, const char* what);

  // diagnostics (assembler.cpp)
  void error(const std::string& message);      // found while encoding: second pass only
  void error_now(const std::string& message);  // found in the pass that reports it
  void report(int line, const std::string& message);

  // the location counter and output (emit.cpp)
  void align();
  void reserve(uint32_t count);
  void emit_byte(uint8_t byte);
  void emit_word(uint16_t word);
  void emit_value(const std::optional<Value>& value);
  void emit_jump(uint16_t bits, const std::optional<Value>& target);
  bool room_for(uint32_t count);

  // machine instructions (instructions.cpp)
  void instruction(const Opcode& op, std::string_view operands);
  General general(std::string_view text);
  uint16_t reg(std::string_view text);
  void emit_general_words(const General& g);

  // directives (directives.cpp)
  void directive(const Opcode& op, std::string_view operands);
  void equate(std::string_view label, std::string_view operand);
  void def(std::string_view operands);
  void ref(std::string_view operands);
  void bss(std::string_view operand);
  void data(std::string_view operands);
  void byte(std::string_view operands);
  void text(std::string_view operand);
  void end(std::string_view operand);

  const Source& source_;
  bool keep_listing_;
  Module module_;
  std::unordered_map<std::string, Symbol> symbols_;
  std::vector<std::pair<std::string, int>> defs_;  // DEF'd names and their lines
  std::vector<uint32_t> bss_sizes_;                // fixed in the first pass
  size_t next_bss_ = 0;
  std::vector<uint8_t> memory_;
  std::unordered_set<int> failed_lines_;  // lines with a message already

  int pass_ = 1;
  int line_ = 0;
  uint32_t loc_ = 0;    // next free offset
  uint32_t start_ = 0;  // the current statement's offset: "$"
  uint32_t size_ = 0;   // module size found by the first pass
  bool line_failed_ = false;
  bool overflow_ = false;
  bool ended_ = false;
  bool too_many_ = false;
};

}  // namespace mz7::as

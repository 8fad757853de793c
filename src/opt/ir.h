// The optimiser's form of a function's code: one item per line of the
// assembly text, instructions with their operands taken apart, everything
// else (comments, data, lines the optimiser does not know) kept as text.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace mz7::opt {

// Addressing modes of a general operand, and the other operand kinds.
enum class Mode : uint8_t {
  None,
  Reg,      // Rn
  Ind,      // *Rn
  IndInc,   // *Rn+
  Sym,      // @expr
  Idx,      // @expr(Rn)
  Imm,      // an immediate value or a shift count
  Label,    // a jump's target named by a label
  Anchor,   // a jump's target that the text gave as "$ + n"
};

struct Opnd {
  Mode mode = Mode::None;
  int reg = -1;       // Reg, Ind, IndInc, Idx
  std::string expr;   // Sym, Idx, Imm: the expression; Label: the name
  int target = -1;    // Anchor: id of the label item it leads to

  bool operator==(const Opnd&) const = default;
  // The numeric value of an Imm or Idx expression written as a plain number.
  std::optional<int32_t> value() const;
  bool is_reg(int r) const { return mode == Mode::Reg && reg == r; }
  // Whether the operand reads or changes register r in forming its address.
  bool uses_reg(int r) const { return mode != Mode::Sym && mode != Mode::Imm && reg == r; }
};

// Instruction formats: which operand kinds a mnemonic takes.
enum class Fmt : uint8_t { Two, SrcReg, One, RegImm, RegCount, Jump, Imm, Reg, NoOpnd, Unknown };
Fmt format_of(const std::string& op);

enum class Kind : uint8_t {
  Op,     // an instruction
  Label,  // a label on a line of its own, or one made for a "$ + n" target
  Text,   // any other line, kept as it is
};

struct Item {
  Kind kind = Kind::Text;
  int id = 0;             // stable name of the item while others come and go
  std::string op;         // Op: the mnemonic; Label: the name (empty if made)
  Fmt fmt = Fmt::Unknown; // Op: the mnemonic's format
  Opnd a, b;
  std::string raw;        // the original line, written back while unchanged
  bool changed = false;   // an Op rewritten: written from its fields
  bool label_inline = false;  // a Label followed on its own line by the next item
  bool call_data = false; // a Text "DATA F" after a call: skipped by flow
  bool dead = false;      // removed: an empty text until the round ends
};

struct Code {
  std::vector<Item> items;
  int next_id = 1;
  bool rtext = false;     // registers are written with a leading R
  uint32_t temps = 0x02FF;  // registers that may hold a left operand (R0..R7, R9)
  // Counts insertions and removals, so that what is worked out from the
  // positions of items (where each label is) is kept until they move.
  unsigned version = 0;
  mutable unsigned labels_version = ~0u;
  mutable std::unordered_map<std::string, int> label_at;  // name -> index
  mutable std::unordered_map<int, int> anchor_at;         // made label id -> index
  // What a search has looked for at each item, valid where the stamp is
  // the search's own.
  mutable std::vector<uint32_t> seen, seen_stamp;
  mutable uint32_t stamp = 0;

  // Inserts an item (with a new id) before index i.
  void insert(size_t i, Item it) {
    it.id = next_id++;
    items.insert(items.begin() + static_cast<long>(i), std::move(it));
    ++version;
  }
  void remove(size_t i) {
    items.erase(items.begin() + static_cast<long>(i));
    ++version;
  }
  // Removes an item where it is: it stays as an empty text line (which
  // every rule passes over) until compact() takes it out.
  void kill(size_t i) {
    Item& it = items[i];
    it = Item{};
    it.dead = true;
  }
  void compact();
  // Index of the label item named `name`, or of the made label `id`; -1.
  int label_index(const std::string& name) const;
  int anchor_index(int id) const;

  Item& add(Item it) {
    it.id = next_id++;
    items.push_back(std::move(it));
    return items.back();
  }
  int index_of(int id) const;
};


// Bytes that an item takes in memory; -1 when the optimiser cannot tell.
int size_of(const Item& it);

// Parses a function's text; nullopt when it holds a relative jump the
// optimiser cannot resolve.
std::optional<Code> parse(const std::string& text, bool rtext);
// Writes the code back as text.
std::string emit(const Code& code, bool* ok);
// An operand as it is written in the assembly text.
std::string opnd_text(const Opnd& o, bool rtext);

// Constructors of operands.
inline Opnd reg(int r) { return {Mode::Reg, r, "", -1}; }
inline Opnd ind(int r) { return {Mode::Ind, r, "", -1}; }
inline Opnd imm(int32_t v) { return {Mode::Imm, -1, std::to_string(v), -1}; }
inline Opnd idx(int32_t k, int r) { return {Mode::Idx, r, std::to_string(k), -1}; }

}  // namespace mz7::opt

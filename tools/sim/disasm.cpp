// The disassembler of the symbol trace: the instruction formats decoded
// from the opcode's leading bits, operands in the assembler's notation.
#include "disasm.h"

#include <cstdio>

namespace mz7::sim {

namespace {

// Turns one instruction into text by testing its opcode against descending lower bounds, so each
// test relies on the higher formats having returned already. Further opcode bits then index one of
// these name tables, whose entries must therefore stay in opcode order. Words after the opcode
// come through a Reader that steps to the next one at each read, so operands are decoded in the
// order they lie in memory. An opcode that fits no format becomes a DATA line.
const char* const TWO_GENERAL[] = {"SZC", "SZCB", "S", "SB", "C", "CB", "A", "AB", "MOV", "MOVB", "SOC", "SOCB"};
const char* const GENERAL_REG[] = {"COC", "CZC", "XOR", "XOP", "LDCR", "STCR", "MPY", "DIV"};
const char* const JUMPS[] = {"JMP", "JLT", "JLE", "JEQ", "JHE", "JGT", "JNE", "JNC",
                             "JOC", "JNO", "JL",  "JH",  "JOP", "SBO", "SBZ", "TB"};
const char* const SHIFTS[] = {"SRA", "SRL", "SLA", "SRC"};
const char* const ONE_GENERAL[] = {"BLWP", "B",   "X",  "CLR", "NEG", "INV",  "INC",
                                   "INCT", "DEC", "DECT", "BL", "SWPB", "SETO", "ABS"};
const char* const REG_IMM[] = {"LI", "AI", "ANDI", "ORI", "CI", "STWP", "STST", "LWPI", "LIMI"};
const char* const FIXED[] = {"IDLE", "RSET", "RTWP", "CKON", "CKOF", "LREX"};

std::string hex(uint16_t v) {
  char b[8];
  std::snprintf(b, sizeof b, ">%04X", unsigned(v));
  return b;
}

std::string reg(unsigned r) { return "R" + std::to_string(r); }

// Keeps references to the two callbacks, so it must not outlive them.
class Reader {
 public:
  Reader(uint16_t at, const std::function<uint16_t(uint16_t)>& word,
         const std::function<std::string(uint16_t)>& name)
      : next_(uint16_t(at + 2)), word_(word), name_(name) {}

  std::string address(uint16_t a) const {
    std::string n = name_(a);
    return n.empty() ? hex(a) : n;
  }
  // A general operand: T (2 bits) and S (4 bits).
  std::string general(unsigned t, unsigned s) {
    switch (t) {
      case 0: return reg(s);
      case 1: return "*" + reg(s);
      case 3: return "*" + reg(s) + "+";
      default: {
        uint16_t w = word_(next_);
        next_ = uint16_t(next_ + 2);
        // Register field 0 means no index, so the word is a plain address and may get a label; an
        // indexed base stays a number.
        return s == 0 ? "@" + address(w) : "@" + hex(w) + "(" + reg(s) + ")";
      }
    }
  }
  uint16_t immediate() {
    uint16_t w = word_(next_);
    next_ = uint16_t(next_ + 2);
    return w;
  }

 private:
  uint16_t next_;
  const std::function<uint16_t(uint16_t)>& word_;
  const std::function<std::string(uint16_t)>& name_;
};

}  // namespace

std::string disassemble(uint16_t at, uint16_t op, const std::function<uint16_t(uint16_t)>& word,
                        const std::function<std::string(uint16_t)>& name) {
  Reader r(at, word, name);
  const unsigned s = op & 15, ts = (op >> 4) & 3, d = (op >> 6) & 15, td = (op >> 10) & 3;
  if (op >= 0x4000) {
    // Decoded in its own statement because the operands of + have no fixed evaluation order: for
    // >C820 the source word is at `at` + 2 and the destination word at `at` + 4.
    std::string src = r.general(ts, s);
    return std::string(TWO_GENERAL[(op >> 12) - 4]) + " " + src + "," + r.general(td, d);
  }
  if (op >= 0x2000) {
    unsigned k = (op >> 10) & 7;
    std::string src = r.general(ts, s);
    bool count = k == 3 || k == 4 || k == 5;  // XOP number, CRU bit count
    return std::string(GENERAL_REG[k]) + " " + src + "," + (count ? std::to_string(d) : reg(d));
  }
  if (op >= 0x1000) {
    unsigned k = (op >> 8) & 15;
    // Signed count of words from the next instruction: >10FF at >0100 gives -1, so the target is
    // >0100 + 2 - 2 = >0100, a jump to itself.
    int disp = int8_t(op & 0xFF);
    // SBO, SBZ and TB take a CRU bit displacement, not a jump target, so it is printed as a signed
    // number.
    if (k >= 13) return std::string(JUMPS[k]) + " " + std::to_string(disp);
    if (op == 0x1000) return "NOP";
    return std::string(JUMPS[k]) + " " + r.address(uint16_t(at + 2 + 2 * disp));
  }
  if (op >= 0x0C00) return "DATA " + hex(op);
  if (op >= 0x0800) {
    unsigned count = (op >> 4) & 15;
    return std::string(SHIFTS[(op >> 8) & 3]) + " " + reg(s) + "," + std::to_string(count);
  }
  if (op >= 0x0400) {
    unsigned k = (op >> 6) & 15;
    if (k >= 14) return "DATA " + hex(op);
    // >045B is B *R11, the usual return after BL.
    if (op == 0x045B) return "RT";
    return std::string(ONE_GENERAL[k]) + " " + r.general(ts, s);
  }
  if (op >= 0x0200) {
    unsigned k = (op >> 5) & 15;
    if (k <= 4) {
      uint16_t w = r.immediate();
      return std::string(REG_IMM[k]) + " " + reg(s) + "," + hex(w);
    }
    if (k <= 6) return std::string(REG_IMM[k]) + " " + reg(s);
    if (k <= 8) return std::string(REG_IMM[k]) + " " + hex(r.immediate());
    // >0340 gives k = 10, the first entry, IDLE; k = 9 (>0320 to >033F) falls through to DATA.
    if (k >= 10) return FIXED[k - 10];
  }
  return "DATA " + hex(op);
}

}  // namespace mz7::sim

// The table of mnemonics: every machine instruction with its operand form
// and base opcode, the two pseudo-instructions and the directives.
#pragma once

#include <cstdint>
#include <string_view>

namespace mz7::as {

enum class Form : uint8_t {
  TwoGeneral,   // src, dst                 A AB C CB S SB SOC SOCB SZC SZCB MOV MOVB
  Jump,         // target                   JMP JLT ... JOP
  CruBit,       // signed displacement      SBO SBZ TB
  GeneralReg,   // src, register            COC CZC XOR MPY DIV
  Xop,          // src, number 0..15        XOP
  CruMulti,     // src, count 0..16         LDCR STCR
  Shift,        // register, count 0..15    SLA SRA SRC SRL
  OneGeneral,   // src                      B BL BLWP CLR SETO INV NEG ABS SWPB INC INCT DEC DECT X
  Fixed,        // no operand               IDLE RSET RTWP CKON CKOF LREX NOP RT
  RegImmediate, // register, word           LI AI ANDI ORI CI
  RegOnly,      // register                 STWP STST
  Immediate,    // word                     LWPI LIMI
  // directives
  Def, Ref, Bss, Data, Byte, Text, Even, Equ, End, Idt,
};

struct Opcode {
  std::string_view name;  // upper case
  Form form;
  uint16_t bits;
};

// The entry for a mnemonic written in any case; nullptr if unknown.
const Opcode* find_opcode(std::string_view mnemonic);

// True for the directives (they follow the machine forms in Form).
inline bool is_directive(Form form) { return form >= Form::Def; }

// True when the statement starts at an even address (instructions, DATA, EVEN).
bool aligns(Form form);

// True when the mnemonic takes no operand field, so the rest is comment.
bool takes_no_operand(Form form);

}  // namespace mz7::as

// Mnemonic lookup. The opcodes are the base words of the processor's
// instruction set; operand fields are or'ed in by the encoder.
#include "opcodes.h"

#include <array>

#include "lex.h"

namespace mz7::as {
namespace {

// Turns a mnemonic into its operand form and base word by scanning one constant table, and tells
// from a form whether its statement starts at an even address and whether it has an operand field.
// The form comes from the entry that find_opcode returns. Base words leave their operand bits zero
// so that operands can be or'ed in, but the Fixed entries are complete words: NOP is JMP with
// displacement 0, and RT is B (>0440) with the operand *R11 (>1B) already filled in. Directives
// carry 0, as they have no opcode.
constexpr std::array kOpcodes = {
    Opcode{"SZC", Form::TwoGeneral, 0x4000},  Opcode{"SZCB", Form::TwoGeneral, 0x5000},
    Opcode{"S", Form::TwoGeneral, 0x6000},    Opcode{"SB", Form::TwoGeneral, 0x7000},
    Opcode{"C", Form::TwoGeneral, 0x8000},    Opcode{"CB", Form::TwoGeneral, 0x9000},
    Opcode{"A", Form::TwoGeneral, 0xA000},    Opcode{"AB", Form::TwoGeneral, 0xB000},
    Opcode{"MOV", Form::TwoGeneral, 0xC000},  Opcode{"MOVB", Form::TwoGeneral, 0xD000},
    Opcode{"SOC", Form::TwoGeneral, 0xE000},  Opcode{"SOCB", Form::TwoGeneral, 0xF000},

    Opcode{"JMP", Form::Jump, 0x1000},        Opcode{"JLT", Form::Jump, 0x1100},
    Opcode{"JLE", Form::Jump, 0x1200},        Opcode{"JEQ", Form::Jump, 0x1300},
    Opcode{"JHE", Form::Jump, 0x1400},        Opcode{"JGT", Form::Jump, 0x1500},
    Opcode{"JNE", Form::Jump, 0x1600},        Opcode{"JNC", Form::Jump, 0x1700},
    Opcode{"JOC", Form::Jump, 0x1800},        Opcode{"JNO", Form::Jump, 0x1900},
    Opcode{"JL", Form::Jump, 0x1A00},         Opcode{"JH", Form::Jump, 0x1B00},
    Opcode{"JOP", Form::Jump, 0x1C00},
    Opcode{"SBO", Form::CruBit, 0x1D00},      Opcode{"SBZ", Form::CruBit, 0x1E00},
    Opcode{"TB", Form::CruBit, 0x1F00},

    Opcode{"COC", Form::GeneralReg, 0x2000},  Opcode{"CZC", Form::GeneralReg, 0x2400},
    Opcode{"XOR", Form::GeneralReg, 0x2800},  Opcode{"XOP", Form::Xop, 0x2C00},
    Opcode{"LDCR", Form::CruMulti, 0x3000},   Opcode{"STCR", Form::CruMulti, 0x3400},
    Opcode{"MPY", Form::GeneralReg, 0x3800},  Opcode{"DIV", Form::GeneralReg, 0x3C00},

    Opcode{"SRA", Form::Shift, 0x0800},       Opcode{"SRL", Form::Shift, 0x0900},
    Opcode{"SLA", Form::Shift, 0x0A00},       Opcode{"SRC", Form::Shift, 0x0B00},

    Opcode{"BLWP", Form::OneGeneral, 0x0400}, Opcode{"B", Form::OneGeneral, 0x0440},
    Opcode{"X", Form::OneGeneral, 0x0480},    Opcode{"CLR", Form::OneGeneral, 0x04C0},
    Opcode{"NEG", Form::OneGeneral, 0x0500},  Opcode{"INV", Form::OneGeneral, 0x0540},
    Opcode{"INC", Form::OneGeneral, 0x0580},  Opcode{"INCT", Form::OneGeneral, 0x05C0},
    Opcode{"DEC", Form::OneGeneral, 0x0600},  Opcode{"DECT", Form::OneGeneral, 0x0640},
    Opcode{"BL", Form::OneGeneral, 0x0680},   Opcode{"SWPB", Form::OneGeneral, 0x06C0},
    Opcode{"SETO", Form::OneGeneral, 0x0700}, Opcode{"ABS", Form::OneGeneral, 0x0740},

    Opcode{"IDLE", Form::Fixed, 0x0340},      Opcode{"RSET", Form::Fixed, 0x0360},
    Opcode{"RTWP", Form::Fixed, 0x0380},      Opcode{"CKON", Form::Fixed, 0x03A0},
    Opcode{"CKOF", Form::Fixed, 0x03C0},      Opcode{"LREX", Form::Fixed, 0x03E0},
    Opcode{"NOP", Form::Fixed, 0x1000},       Opcode{"RT", Form::Fixed, 0x045B},

    Opcode{"LI", Form::RegImmediate, 0x0200}, Opcode{"AI", Form::RegImmediate, 0x0220},
    Opcode{"ANDI", Form::RegImmediate, 0x0240}, Opcode{"ORI", Form::RegImmediate, 0x0260},
    Opcode{"CI", Form::RegImmediate, 0x0280},
    Opcode{"STWP", Form::RegOnly, 0x02A0},    Opcode{"STST", Form::RegOnly, 0x02C0},
    Opcode{"LWPI", Form::Immediate, 0x02E0},  Opcode{"LIMI", Form::Immediate, 0x0300},

    Opcode{"DEF", Form::Def, 0},   Opcode{"REF", Form::Ref, 0},   Opcode{"BSS", Form::Bss, 0},
    Opcode{"DATA", Form::Data, 0}, Opcode{"BYTE", Form::Byte, 0}, Opcode{"TEXT", Form::Text, 0},
    Opcode{"EVEN", Form::Even, 0}, Opcode{"EQU", Form::Equ, 0},   Opcode{"END", Form::End, 0},
    Opcode{"IDT", Form::Idt, 0},
};

}  // namespace

const Opcode* find_opcode(std::string_view mnemonic) {
  // The longest names in the table have four characters, so longer words are turned away before an
  // upper-case copy is made. A longer mnemonic added to the table would not be found unless this
  // limit grew too.
  if (mnemonic.size() > 4) return nullptr;
  std::string name = upper(mnemonic);
  // Names are unique, so the order of the table does not affect the result. The returned pointer
  // refers to the static table and stays valid for the whole run.
  for (const Opcode& op : kOpcodes)
    if (op.name == name) return &op;
  return nullptr;
}

bool aligns(Form form) {
  switch (form) {
    case Form::Def: case Form::Ref: case Form::Bss: case Form::Byte:
    case Form::Text: case Form::Equ: case Form::End: case Form::Idt:
      return false;
    // Data and Even land here together with the machine forms, as would a new Form not listed
    // above. After a single byte at offset 0, for example, a DATA word belongs at offset 2, not 1.
    default:
      return true;
  }
}

// END is not included because its operand is optional, so its field still has to be looked at.
bool takes_no_operand(Form form) { return form == Form::Fixed || form == Form::Even; }

}  // namespace mz7::as

// The simulator's disassembler against the assembler: each instruction
// assembled and read back gives its text again, addresses by their labels.
#include <gtest/gtest.h>

#include "asm/asm.h"
#include "common/symbol_map.h"
#include "sim/disasm.h"

namespace {

// Runs each source line through assembler, linker and disassembler and compares the text that
// comes back. Every case is a program of its own with HERE on its one instruction at >0100, and
// the symbol map built from the image turns addresses back into labels.
TEST(Disassembler, ReadsBackWhatTheAssemblerWrote) {
  const struct {
    const char* source;
    // Differs from source where the encoding does not keep the spelling: B *R11 reads back as RT,
    // -2 as >FFFE, and $+6, which is >0106, as HERE+>6.
    const char* text;
  } cases[] = {
      {"MOV R1,R2", "MOV R1,R2"},
      {"MOVB *R3+,@>1234(R4)", "MOVB *R3+,@>1234(R4)"},
      {"A @HERE,R5", "A @HERE,R5"},
      {"SOCB R0,*R15", "SOCB R0,*R15"},
      {"C @HERE+4,@>FFE0", "C @HERE+>4,@>FFE0"},
      {"JMP HERE", "JMP HERE"},
      {"JNE $+6", "JNE HERE+>6"},
      {"JMP $", "JMP HERE"},
      {"SBO 3", "SBO 3"},
      {"TB -1", "TB -1"},
      {"COC R1,R2", "COC R1,R2"},
      {"MPY *R14+,R8", "MPY *R14+,R8"},
      {"XOP R0,15", "XOP R0,15"},
      {"LDCR @>0010,8", "LDCR @>0010,8"},
      {"SRA R8,1", "SRA R8,1"},
      {"SLA R3,0", "SLA R3,0"},
      {"BLWP @HERE", "BLWP @HERE"},
      {"BL *R12", "BL *R12"},
      {"B *R11", "RT"},
      {"CLR R8", "CLR R8"},
      {"ABS R8", "ABS R8"},
      {"LI R8,>0003", "LI R8,>0003"},
      {"CI R14,-2", "CI R14,>FFFE"},
      {"STWP R2", "STWP R2"},
      {"LWPI >FFC0", "LWPI >FFC0"},
      {"LIMI 2", "LIMI >0002"},
      {"IDLE", "IDLE"},
      {"RTWP", "RTWP"},
      {"NOP", "NOP"},
      {"DATA >0C00", "DATA >0C00"},
      {"DATA >0780", "DATA >0780"},
  };
  for (const auto& c : cases) {
    // Names the failing case, since all cases share the assertions below.
    SCOPED_TRACE(c.source);
    std::string text = std::string("HERE   ") + c.source + "\n       END  HERE\n";
    mz7::as::LinkResult r = mz7::as::assemble_and_link({mz7::as::Source{"t.asm", text}}, {});
    ASSERT_TRUE(r.ok) << (r.diagnostics.empty() ? "" : mz7::as::format(r.diagnostics[0]));
    mz7::SymbolMap map = mz7::SymbolMap::of(r.image);
    // Words lie high byte first; the cast takes the address after >FFFF round to 0, within memory.
    auto word = [&](uint16_t a) { return uint16_t(r.image.memory[a] << 8 | r.image.memory[uint16_t(a + 1)]); };
    EXPECT_EQ(mz7::sim::disassemble(0x0100, word(0x0100), word, [&](uint16_t a) { return map.locate(a); }), c.text);
  }
}

}  // namespace

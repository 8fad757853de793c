// Instruction encodings, checked against the processor's data manual: each
// row is one source line and the words it must assemble to at >0100.
#include <gtest/gtest.h>

#include "harness.h"

namespace mz7::as::test {
namespace {

// Assembles short source texts at >0100 and compares the whole image with the expected words, so
// an extra or missing word fails as surely as a wrong bit. The tables go through check(), which
// assembles each row as a program of its own, so no label or address carries over between rows.
// Jumps to labels need several source lines, so the last test builds one program and looks at its
// words directly.
struct Case {
  const char* line;
  std::vector<uint16_t> words;
};

void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // The leading blanks matter: text in the first column is read as a label, so the mnemonic must
    // not start there.
    LinkResult r = assemble(std::string("       ") + c.line + "\n");
    EXPECT_TRUE(r.ok) << c.line << "\n" << messages(r);
    EXPECT_EQ(words(r.image), c.words) << c.line;
  }
}

// The low six bits hold the source and the next six the destination, each as a mode and a
// register. For @2(R3), @4(R5) that is >C000 + >0800 + >0140 + >0020 + 3 = >C963, and the source's
// address word comes before the destination's.
TEST(Encoding, TwoGeneralOperands) {
  check({
      {"MOV     R14, R8", {0xC20E}},
      {"MOV     *R14+, R9", {0xC27E}},
      {"MOV     R8, *R9", {0xC648}},
      {"MOV     *14+, 9", {0xC27E}},
      {"MOV 15,8", {0xC20F}},
      {"MOVB    *R10, *R9", {0xD65A}},
      {"MOV     @>1234, R8", {0xC220, 0x1234}},
      {"MOV     R8, @>1234", {0xC808, 0x1234}},
      {"MOV     @2(R3), @4(R5)", {0xC963, 0x0002, 0x0004}},
      {"A       *R14+, R8", {0xA23E}},
      {"AB      R1, R2", {0xB081}},
      {"C       R1, R2", {0x8081}},
      {"CB      R1, R2", {0x9081}},
      {"S       8, 8", {0x6208}},
      {"SB      R1, R2", {0x7081}},
      {"SOC     *R14+, R8", {0xE23E}},
      {"SOCB    R1, R2", {0xF081}},
      {"SZC     *R14+, R8", {0x423E}},
      {"SZCB    R1, R2", {0x5081}},
      {"mov     r1, R2", {0xC081}},
  });
}

TEST(Encoding, OneGeneralOperand) {
  check({
      {"B       *R11", {0x045B}},
      {"B       *R13", {0x045D}},
      {"B       @>0200", {0x0460, 0x0200}},
      {"BL      R15", {0x068F}},
      {"BL      *R12", {0x069C}},
      {"BLWP    @>0300", {0x0420, 0x0300}},
      {"X       R1", {0x0481}},
      {"CLR     *R1+", {0x04F1}},
      {"NEG     R8", {0x0508}},
      {"INV     8", {0x0548}},
      {"INV     *R14", {0x055E}},
      {"INC     *R8", {0x0598}},
      {"INCT    R8", {0x05C8}},
      {"DEC     @>10(R2)", {0x0622, 0x0010}},
      {"DECT    R14", {0x064E}},
      {"SWPB    R8", {0x06C8}},
      {"SETO    R8", {0x0708}},
      {"ABS     R8", {0x0748}},
  });
}

// A count of 16 is stored as 0 in the four-bit field: LDCR *R1, 16 gives >3011, while a count of 8
// adds >0200.
TEST(Encoding, RegisterAndImmediateForms) {
  check({
      {"LI      R8, 4", {0x0208, 0x0004}},
      {"LI R7,3", {0x0207, 0x0003}},
      {"LI      R0, >FFFF", {0x0200, 0xFFFF}},
      {"LI      R1, 'A'", {0x0201, 0x0041}},
      {"AI      R14, -4", {0x022E, 0xFFFC}},
      {"AI      R14, -6", {0x022E, 0xFFFA}},
      {"ANDI    R1, >00FF", {0x0241, 0x00FF}},
      {"ORI     R1, 1", {0x0261, 0x0001}},
      {"CI      R1, -32768", {0x0281, 0x8000}},
      {"STWP    R3", {0x02A3}},
      {"STST    R4", {0x02C4}},
      {"LWPI    >8300", {0x02E0, 0x8300}},
      {"LIMI    2", {0x0300, 0x0002}},
      {"COC     R1, R2", {0x2081}},
      {"CZC     @>10, R2", {0x24A0, 0x0010}},
      {"XOR     *R14+, R8", {0x2A3E}},
      {"MPY     *R14+, R8", {0x3A3E}},
      {"MPY     R8, R7", {0x39C8}},
      {"DIV     R2, R0", {0x3C02}},
      {"XOP     @>20, 2", {0x2CA0, 0x0020}},
      {"LDCR    R1, 8", {0x3201}},
      {"LDCR    *R1, 16", {0x3011}},
      {"STCR    R1, 0", {0x3401}},
  });
}

// A register name in the count place stands for its number, so R8 and 8 give the same word.
TEST(Encoding, ShiftsAndCruBits) {
  check({
      {"SRL     R8, R8", {0x0988}},
      {"SRL     R8, 8", {0x0988}},
      {"SRA     R1, 0", {0x0801}},
      {"SLA     R2, 15", {0x0AF2}},
      {"SRC     3, 4", {0x0B43}},
      {"SBO     1", {0x1D01}},
      {"SBZ     -1", {0x1EFF}},
      {"TB      127", {0x1F7F}},
  });
}

TEST(Encoding, NoOperandForms) {
  check({
      {"IDLE", {0x0340}},
      {"RSET", {0x0360}},
      {"RTWP", {0x0380}},
      {"CKON", {0x03A0}},
      {"CKOF", {0x03C0}},
      {"LREX", {0x03E0}},
      {"NOP     anything here is comment", {0x1000}},
      {"RT", {0x045B}},
  });
}

// The low byte is (target - address - 2) / 2. For $+256 that is 127, or >7F, and for $-254 it is
// -128, or >80: the two ends of the range.
TEST(Encoding, JumpsCountWordsFromTheNextWord) {
  check({
      {"JMP     $", {0x10FF}},
      {"JMP     $ + 2", {0x1000}},
      {"JNE     $ + 6", {0x1602}},
      {"JEQ     $ + 4", {0x1301}},
      {"JLT     $+256", {0x117F}},
      {"JLE     $-254", {0x1280}},
      {"JHE     $", {0x14FF}},
      {"JGT     $", {0x15FF}},
      {"JNC     $", {0x17FF}},
      {"JOC     $", {0x18FF}},
      {"JNO     $", {0x19FF}},
      {"JL      $", {0x1AFF}},
      {"JH      $", {0x1BFF}},
      {"JOP     $", {0x1CFF}},
  });
}

TEST(Encoding, JumpsToLabelsBackwardsAndForwards) {
  LinkResult r = assemble(
      "BACK   NOP\n"
      "       JMP     BACK\n"  // >0102 to >0100: -2 words
      "       JEQ     FWD\n"   // >0104 to >010A: +2 words
      "       B       @FWD\n"
      "FWD    JNE     BACK\n"  // >010A to >0100: -6 words
      "       JOC     FAR\n"   // >010C to >020C: +127 words
      "       BSS     >FE\n"
      "FAR    JLT     $ - 254\n");  // -128 words
  ASSERT_TRUE(r.ok) << messages(r);
  std::vector<uint16_t> w = words(r.image);
  // Eight instruction words, plus the >FE bytes of BSS, which are >7F words.
  ASSERT_EQ(w.size(), 8u + 0x7F);
  EXPECT_EQ(std::vector<uint16_t>(w.begin(), w.begin() + 7),
            (std::vector<uint16_t>{0x1000, 0x10FE, 0x1302, 0x0460, 0x010A, 0x16FA, 0x187F}));
  // The JLT sits behind the reserved block, so it is the last word of the image and not the
  // eighth.
  EXPECT_EQ(w.back(), 0x1180);
}

}  // namespace
}  // namespace mz7::as::test

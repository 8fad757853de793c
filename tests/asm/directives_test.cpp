// Layout of data directives: where BSS, DATA, BYTE, TEXT and EVEN put their
// bytes, which statements align to an even address, what labels take, and
// equates (absolute, relocatable, forward).
#include <gtest/gtest.h>

#include "harness.h"

namespace mz7::as::test {
namespace {

// Assembles short sources and checks the linked image: bytes cuts the loaded part out of memory,
// from low for size bytes, so that a test can compare padding and reserved space as well as code.
// The tests check that assembly succeeded before they read the image, and print the messages when
// it did not. The expected addresses count from >0100, where the images begin.
std::vector<uint8_t> bytes(const Image& img) {
  return std::vector<uint8_t>(img.memory.begin() + img.low, img.memory.begin() + img.low + img.size);
}

TEST(Directives, LayoutAndAlignment) {
  LinkResult r = assemble(
      "       DEF     A, B, C, D, E, F, G, H, I\n"
      "A      BYTE    1\n"             // >0100
      "B      DATA    >1234\n"         // aligned to >0102
      "C      TEXT    'xy'\n"          // >0104
      "D      BSS     3\n"             // >0106..>0108
      "E      EVEN\n"                  // >010A
      "F\n"                            // label alone: >010A
      "       MOV     R1, R2\n"        // >010A
      "G      EQU     F + 4\n"         // relocatable >010E
      "H      EQU     5\n"             // absolute
      "       DATA    G, H, -1\n"      // >010C
      "       TEXT    -'AB'\n"         // >0112: last byte negated
      "       BYTE    -128, 255, 'z'\n"  // >0114
      "I      DATA    $, $ - F\n"      // aligned to >0118
      "       END\n");
  ASSERT_TRUE(r.ok) << messages(r);
  // The whole map is compared, so a missing or extra symbol fails too. G is F + 4, >010A + 4 =
  // >010E, and moves with the program; H stays 5 wherever the program is loaded.
  std::map<std::string, uint16_t> want = {{"A", 0x100}, {"B", 0x102}, {"C", 0x104}, {"D", 0x106}, {"E", 0x10A},
                                          {"F", 0x10A}, {"G", 0x10E}, {"H", 5},     {"I", 0x118}};
  EXPECT_EQ(r.image.symbols, want);
  // The zeros at >0101, >0109 and >0117 are padding before an even address, those at >0106 to
  // >0108 the BSS. In -'AB' only B changes, >42 to >BE. The last word is >0118 - >010A = >000E,
  // which shows that $ is the start of the DATA statement even in its second operand.
  std::vector<uint8_t> expect = {0x01, 0x00, 0x12, 0x34, 'x',  'y',  0x00, 0x00, 0x00, 0x00, 0xC0, 0x81,
                                 0x01, 0x0E, 0x00, 0x05, 0xFF, 0xFF, 0x41, 0xBE, 0x80, 0xFF, 'z',  0x00,
                                 0x01, 0x18, 0x00, 0x0E};
  EXPECT_EQ(bytes(r.image), expect);
  EXPECT_EQ(r.image.low, 0x100);
  // END names no label here, and the entry is the start of the image.
  EXPECT_EQ(r.image.entry, 0x100);
}

TEST(Directives, InstructionAfterOddByteCountIsAlignedWithItsLabel) {
  LinkResult r = assemble(
      "       DEF     L\n"
      "       BYTE    1, 2, 3\n"
      "L      NOP\n"
      "       JMP     L\n");
  ASSERT_TRUE(r.ok) << messages(r);
  EXPECT_EQ(r.image.symbols.at("L"), 0x104);
  // The low byte of >0300 is the padding at >0103. JMP stands at >0106 and counts in words from
  // the address after it: from >0108 back to >0104 is -2, hence >FE.
  EXPECT_EQ(words(r.image), (std::vector<uint16_t>{0x0102, 0x0300, 0x1000, 0x10FE}));
}

TEST(Directives, ForwardAndChainedEquates) {
  LinkResult r = assemble(
      "       DEF     X, Y, Z\n"
      "X      EQU     Y + 1\n"
      "Y      EQU     Z - 2\n"
      "       LI      R1, Z - HERE\n"  // relocatable - relocatable: absolute
      "       BSS     10\n"
      "HERE\n"
      "Z      EQU     $ + 4\n");
  ASSERT_TRUE(r.ok) << messages(r);
  // LI takes four bytes and BSS ten, so HERE is >010E and Z is >0112. Y and X then resolve
  // backwards through the chain, and X may be odd because an equate is not aligned.
  EXPECT_EQ(r.image.symbols.at("Z"), 0x0112);
  EXPECT_EQ(r.image.symbols.at("Y"), 0x0110);
  EXPECT_EQ(r.image.symbols.at("X"), 0x0111);
  EXPECT_EQ(word_at(r.image, 0x102), 4);
}

TEST(Directives, EquateAsRegisterAndCount) {
  LinkResult r = assemble(
      "SP     EQU     14\n"
      "N      EQU     3\n"
      "       MOV     *SP+, R8\n"
      "       SLA     R8, N\n"
      "       BSS     N\n"
      "       END\n");
  ASSERT_TRUE(r.ok) << messages(r);
  EXPECT_EQ(words(r.image)[0], 0xC23E);
  EXPECT_EQ(words(r.image)[1], 0x0A38);
  // Two instruction words and three reserved bytes: the size is not rounded up to even.
  EXPECT_EQ(r.image.size, 7u);
}

TEST(Directives, LineFormsAndComments) {
  // tabs, CR LF, one blank after the mnemonic, comments after two blanks,
  // quoted blanks kept, lower-case mnemonics and register names
  LinkResult r = assemble(
      "* a comment line\r\n"
      "\r\n"
      "   \t  \r\n"
      "\tdata\t1,2\tcomment\r\n"
      "       DATA 3  4 is comment\r\n"
      "       TEXT    'a  b'  comment\r\n"
      "       RT      comment without a star\r\n"
      "       mov     r1, R2                   * comment\r\n"
      "       END                     * comment\r\n");
  ASSERT_TRUE(r.ok) << messages(r);
  // The 4 after two blanks is comment, so it adds no word. Both blanks inside the quotes are kept,
  // giving >6120 and >2062.
  EXPECT_EQ(words(r.image), (std::vector<uint16_t>{1, 2, 3, 0x6120, 0x2062, 0x045B, 0xC081}));
}

TEST(Directives, SymbolsAreCaseSensitiveAndMayHoldSpecialCharacters) {
  LinkResult r = assemble(
      "       DEF     MY#VAR, my#var, C$12, _x\n"
      "MY#VAR DATA    1\n"
      "my#var DATA    2\n"
      "C$12   DATA    3\n"
      "_x     DATA    MY#VAR\n");
  ASSERT_TRUE(r.ok) << messages(r);
  EXPECT_EQ(r.image.symbols.at("my#var"), 0x102);
  // The word at _x holds the address of MY#VAR, not that of my#var at >0102, so the two names stay
  // apart.
  EXPECT_EQ(word_at(r.image, 0x106), 0x100);
}

TEST(Directives, EndLeavesTheRestUnread) {
  // The last line is no valid statement, so the result is ok only if reading stops at END.
  LinkResult r = assemble("       DATA    1\n       END\nthis is not read\n");
  EXPECT_TRUE(r.ok) << messages(r);
}

}  // namespace
}  // namespace mz7::as::test

// Problems in the source: each bad text and the one diagnostic it gives,
// and inputs that must neither crash nor hang the assembler.
#include <gtest/gtest.h>

#include <random>

#include "harness.h"

namespace mz7::as::test {
namespace {

// Feeds the assembler wrong, random and oversized text and looks mainly at the diagnostics that
// come back. The table pins the exact wording and line for small mistakes, and a mixed source
// shows that assembly goes on after a bad line. The random inputs have no expected result beyond
// non-empty messages, since a crash or a hang fails the run by itself. The last test builds inputs
// large enough to expose deep recursion, unbounded output or a missed memory limit.
TEST(Errors, BadLinesAndTheirMessages) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Several rows sit just past a limit. 65536 is refused as a number, but 65535 + 1 is made of
  // valid numbers and fails on its result. A jump to $ + 258 needs (258 - 2) / 2 = 128 words and
  // one to $ - 256 needs -129, each one step outside -128..127. BSS >FFFF is accepted by itself,
  // so the error belongs to the DATA line after it. The circular EQU row holds two messages,
  // because both lines of the circle are reported.
  const Case cases[] = {
      {"       FOO     R1\n", "t.asm:1: error: unknown mnemonic 'FOO'"},
      {"       MOV     R1\n", "t.asm:1: error: expected 2 operands"},
      {"       LI      R1\n", "t.asm:1: error: expected 2 operands"},
      {"       INC     R1, R2\n", "t.asm:1: error: expected 1 operand"},
      {"       MOV     R16, R1\n", "t.asm:1: error: undefined symbol 'R16'"},
      {"       MOV     16, R1\n", "t.asm:1: error: register out of range (0..15)"},
      {"T      MOV     T, R1\n", "t.asm:1: error: register expected, not an address: 'T' (write @ for memory)"},
      {"       MOV     @>10(R0), R1\n", "t.asm:1: error: R0 cannot be an index register"},
      {"       MOV     @>10(R1, R1\n", "t.asm:1: error: expected 2 operands"},
      {"       MOV     @, R1\n", "t.asm:1: error: missing address after '@'"},
      {"       LI      R1, 65536\n", "t.asm:1: error: number too large"},
      {"       LI      R1, 65535 + 1\n", "t.asm:1: error: value out of range (-32768..65535)"},
      {"       DATA    -32769\n", "t.asm:1: error: value out of range (-32768..65535)"},
      {"       LI      R1, 1 2\n", "t.asm:1: error: unexpected '2' in expression"},
      {"       LI      R1, >FG\n", "t.asm:1: error: bad number 'FG'"},
      {"       LI      R1, 12AB\n", "t.asm:1: error: bad number '12A'"},
      {"       LI      R1, 'abc'\n", "t.asm:1: error: character constant longer than two characters"},
      {"       LI      R1, 'a\n", "t.asm:1: error: unterminated character constant"},
      {"       LI      R1, ''\n", "t.asm:1: error: empty character constant"},
      {"       LI      R1, ?\n", "t.asm:1: error: unexpected '?' in expression"},
      {"       BYTE    256\n", "t.asm:1: error: byte value out of range (-128..255)"},
      {"       BYTE    -129\n", "t.asm:1: error: byte value out of range (-128..255)"},
      {"L      BYTE    L\n", "t.asm:1: error: byte value must be an absolute value"},
      {"       SLA     R1, 16\n", "t.asm:1: error: shift count out of range (0..15)"},
      {"       XOP     R1, 16\n", "t.asm:1: error: XOP number out of range (0..15)"},
      {"       LDCR    R1, 17\n", "t.asm:1: error: bit count out of range (0..16)"},
      {"       SBO     128\n", "t.asm:1: error: bit displacement out of range (-128..127)"},
      {"       JMP     $ + 258\n", "t.asm:1: error: jump out of range"},
      {"       JMP     $ - 256\n", "t.asm:1: error: jump out of range"},
      {"       JMP     $ + 3\n", "t.asm:1: error: jump to an odd address"},
      {"       DATA    UNDEF\n", "t.asm:1: error: undefined symbol 'UNDEF'"},
      {"       DATA    1,,2\n", "t.asm:1: error: missing expression"},
      {"       DATA    1 +\n", "t.asm:1: error: expression ends early"},
      {"       DATA\n", "t.asm:1: error: DATA needs a value"},
      {"A      DATA    A + A\n", "t.asm:1: error: invalid relocatable arithmetic"},
      {"A      DATA    1 - A\n", "t.asm:1: error: invalid relocatable arithmetic"},
      {"A      DATA    -A\n", "t.asm:1: error: a relocatable value cannot be negated"},
      {"       REF     E\n       DATA    E + E\n", "t.asm:2: error: invalid relocatable arithmetic"},
      {"X      DATA    1\nX      DATA    2\n", "t.asm:2: error: 'X' is defined twice (first on line 1)"},
      {"X      EQU     1\nX      EQU     2\n", "t.asm:2: error: 'X' is defined twice (first on line 1)"},
      {"       DEF     Y\n", "t.asm:1: error: 'Y' is DEF'd but not defined"},
      {"       REF     X\nX      DATA    1\n", "t.asm:2: error: 'X' is REF'd and cannot be defined here"},
      {"       REF     X\nX      EQU     1\n", "t.asm:2: error: 'X' is REF'd and cannot be defined here"},
      {"X      DATA    1\n       REF     X\n", "t.asm:2: error: 'X' is defined in this module and cannot be REF'd"},
      {"       REF     X\n       DEF     X\n", "t.asm:2: error: 'X' is DEF'd but is a name of another module"},
      {"       DEF     1A\n", "t.asm:1: error: bad name '1A' in DEF"},
      {"       REF\n", "t.asm:1: error: REF needs a name"},
      {"1X     DATA    1\n", "t.asm:1: error: bad label '1X'"},
      {"$      DATA    1\n", "t.asm:1: error: bad label '$'"},
      {"R3     DATA    1\n", "t.asm:1: error: 'R3' is a register name and cannot be a label"},
      {"!! ERROR : NOT A CONSTANT\n", "t.asm:1: error: bad label '!!'"},
      {" ****** \n", "t.asm:1: error: unknown mnemonic '******'"},
      {"       TEXT    abc\n", "t.asm:1: error: TEXT needs a quoted string"},
      {"       TEXT    'a'b'\n", "t.asm:1: error: bad quote in TEXT string"},
      {"       BSS     LATER\nLATER\n", "t.asm:1: error: BSS size must be known before this line: 'LATER'"},
      {"L      BSS     L\n", "t.asm:1: error: BSS size must be an absolute value"},
      {"       BSS     -1\n", "t.asm:1: error: BSS size cannot be negative"},
      {"       BSS     >FFFF\n       DATA    1\n", "t.asm:2: error: program does not fit in memory"},
      {"       EQU     5\n", "t.asm:1: error: EQU needs a label"},
      {"A      EQU     B\nB      EQU     A\n", "t.asm:1: error: circular EQU 'A'\nt.asm:2: error: circular EQU 'B'"},
      {"A      EQU     NOWHERE\n", "t.asm:1: error: undefined symbol 'NOWHERE'"},
      {"       END     NOWHERE\n", "t.asm:1: error: undefined symbol 'NOWHERE'"},
  };
  for (const Case& c : cases) {
    LinkResult r = assemble(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    // The full text is compared, so a second message caused by the first mistake would fail the
    // row. The table leaves out the final newline that messages() puts after each diagnostic.
    EXPECT_EQ(messages(r), std::string(c.message) + "\n") << c.text;
  }
}

TEST(Errors, EveryBadLineIsReportedAndGoodLinesStillAssemble) {
  LinkResult r = assemble("       FOO\n       DATA    1\n       MOV     R1\n       BAR\n");
  // Three of the four lines are bad; the DATA line between them must add no message of its own.
  EXPECT_EQ(r.diagnostics.size(), 3u) << messages(r);
  EXPECT_EQ(r.diagnostics[1].line, 3);
}

// Deterministic garbage: random bytes, and random mixes of the tokens the
// assembler knows, so that most lines get past the first checks.
std::string garbage(std::mt19937& rng, bool tokens) {
  // Newlines, blanks and lone quotes are among the tokens, so line breaks, empty fields and
  // unterminated strings arise by chance.
  static const char* const kTokens[] = {"MOV", "DATA", "BSS", "TEXT", "EQU", "JMP", "LI", "REF", "DEF", "END",
                                        "@",   "*",    "+",   "-",    ",",   "(",   ")",  "'",   "$",   ">",
                                        "R1",  "L",    "X",   "65535", "  ", "\t",  "\n", " ",   "\r",  "0"};
  std::string s;
  // Counts tokens or bytes, depending on the mode, from 0 to 3999; 0 gives an empty source.
  size_t length = rng() % 4000;
  for (size_t i = 0; i < length; ++i) {
    // The raw generator output is reduced with % because the standard fixes the sequence of
    // mt19937, while the results of its distribution classes may differ between libraries.
    if (tokens) s += kTokens[rng() % std::size(kTokens)];
    else s += char(rng() % 256);
  }
  return s;
}

TEST(Errors, GarbageNeverCrashes) {
  std::mt19937 rng(12345);
  for (int i = 0; i < 300; ++i) {
    // The elements of a braced list are evaluated from left to right, so g.asm always draws its
    // random numbers before h.asm and a failing round can be repeated. The first source alternates
    // between tokens and raw bytes. The listing is switched on so that its code meets the same
    // text.
    LinkResult r = link({Source{"g.asm", garbage(rng, i % 2 == 0)}, Source{"h.asm", garbage(rng, true)}}, 0, true);
    for (const auto& d : r.diagnostics) EXPECT_FALSE(d.message.empty());
  }
}

TEST(Errors, HugeInputsStayBounded) {
  std::string long_expr = "       DATA    1";
  // Each round adds and takes away 1, so the value stays 1 and in range while the expression grows
  // by 400,000 operators.
  for (int i = 0; i < 200000; ++i) long_expr += " + 1 - 1";
  // The number of signs is even, so the value is 1; a parser that called itself for each sign
  // would go half a million levels deep.
  std::string signs = "       DATA    " + std::string(500000, '-') + "1\n";
  std::string long_name = std::string(100000, 'A') + "\n       DATA    " + std::string(100000, 'A') + "\n";
  // The length is given because the text contains NUL bytes; without it the string would end at
  // the first one and be empty.
  std::string nul_bytes("\0\0\0       DATA\0 1\n\0", 19);
  std::string many_lines;
  for (int i = 0; i < 40000; ++i) many_lines += "       DATA    1\n";
  std::string many_errors;
  for (int i = 0; i < 5000; ++i) many_errors += "       BAD\n";
  std::string equ_chain;
  // Written from E20000 down to E1, with E20001 defined last, so no name in the chain has a value
  // until the final line is known. E1 then depends on 20,000 steps and comes to 20000, which is
  // still in range.
  for (int i = 20000; i > 0; --i) equ_chain += "E" + std::to_string(i) + " EQU E" + std::to_string(i + 1) + "+1\n";
  equ_chain += "E20001 EQU 0\n";

  EXPECT_TRUE(assemble(long_expr + "\n").ok);
  EXPECT_TRUE(assemble(signs).ok);
  EXPECT_TRUE(assemble(long_name).ok);
  EXPECT_FALSE(assemble(nul_bytes).ok);
  EXPECT_EQ(messages(assemble(many_lines)), "t.asm:32769: error: program does not fit in memory\n");
  // 5,000 bad lines may yield no more than 201 diagnostics, so the list has to be cut off.
  EXPECT_LE(assemble(many_errors).diagnostics.size(), 201u);
  EXPECT_TRUE(assemble(equ_chain).ok);
}

}  // namespace
}  // namespace mz7::as::test

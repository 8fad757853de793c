// The constant readers: escape sequences, decimal and hexadecimal numbers
// with 16-bit wrap-around, macro names used as numbers, character constants,
// string literals in the pool, and the loads that constants write.
#include "harness.h"

using mz7::Compiler;
using mz7test::Harness;
using mz7test::ins;

namespace {

// The search includes the line feed after the message, so a longer message that merely begins with
// the same words does not count.
bool reported(Harness& h, const std::string& msg) {
  return h.out().find("!! ERROR : " + msg + "\n") != std::string::npos;
}

// Defines a macro as "#define" followed by `text` would.
void define(Harness& h, const char* text) {
  // addmac reads from the current line, so this replaces whatever line was set. Text to be parsed
  // must be set after the macros are defined, as check_reader does.
  h.set_line(text);
  h.c.addmac();
}

// An octal escape takes at most three digits and stops at the first that is not octal: \1234 is
// \123, or 1*64 + 2*8 + 3 = 83, with "4" left over, and \18 is 1 with "8" left. \8 and \q stand
// for the character itself. \377 comes back as 255, not as a negative char.
TEST(ConstantEscapes, LitchrDecodesEverySequence) {
  struct {
    const char* text;
    int value;
    const char* rest;
  } cases[] = {
      {"a", 'a', ""},          {"ab", 'a', "b"},        {"\\n", 10, ""},
      {"\\t", 9, ""},          {"\\b", 8, ""},          {"\\f", 12, ""},
      {"\\r", 13, ""},         {"\\101", 65, ""},       {"\\0", 0, ""},
      {"\\7x", 7, "x"},        {"\\1234", 83, "4"},     {"\\18", 1, "8"},
      {"\\377", 255, ""},      {"\\8", '8', ""},        {"\\9", '9', ""},
      {"\\\\", 92, ""},        {"\\'", 39, ""},         {"\\\"", 34, ""},
      {"\\q", 'q', ""},        {"\\N", 'N', ""},        {"\\", 0, ""},
      {"\\00a", 0, "a"},       {"\\12", 10, ""},
  };
  for (auto k : cases) {
    Harness h;
    h.set_line(k.text);
    EXPECT_EQ(h.c.litchr(), k.value) << k.text;
    EXPECT_EQ(h.rest(), k.rest) << k.text;
  }
}

struct ReadCase {
  const char* text;
  int recognised;
  int16_t value;  // when recognised
  // Checked for refused input too, since a reader may consume text before it gives up: "-;" loses
  // its sign.
  const char* rest;
};

// Takes a pointer to member, so one routine serves number, hexnum, pstr and constx, which share a
// signature. The harness comes from the caller, which can define macros in it beforehand.
void check_reader(int (Compiler::*reader)(int16_t*), const ReadCase& k, Harness& h) {
  h.set_line(k.text);
  // A start value that none of the tables expects, so a reader that reports success without
  // storing a value is noticed.
  int16_t v = 12345;
  EXPECT_EQ((h.c.*reader)(&v), k.recognised) << k.text;
  if (k.recognised) {
    EXPECT_EQ(v, k.value) << k.text;
  }
  EXPECT_EQ(h.rest(), k.rest) << k.text;
}

// Values are kept to 16 bits and read as signed: 70000 - 65536 = 4464, and 65535 becomes -1. A
// leading zero does not mean octal, so 017 is 17. White space may stand before the sign but not
// after it. A name that is no macro is refused, yet consumed.
TEST(ConstantNumbers, DecimalWithWrapAround) {
  const ReadCase cases[] = {
      {"123", 1, 123, ""},    {"-5;", 1, -5, ";"},      {"017", 1, 17, ""},
      {"0", 1, 0, ""},        {"65535", 1, -1, ""},     {"32768", 1, -32768, ""},
      {"70000", 1, 4464, ""}, {"  42 ", 1, 42, " "},    {"12ab", 1, 12, "ab"},
      {"-;", 0, 0, ";"},      {"- 5", 0, 0, " 5"},      {"(1)", 0, 0, "(1)"},
      {"x+1", 0, 0, "+1"},    {"-32768", 1, -32768, ""},
  };
  for (const ReadCase& k : cases) {
    Harness h;
    check_reader(&Compiler::number, k, h);
  }
}

// The macro text is not evaluated as an expression; only the digits at its start count. "12ab"
// gives 12, "0x10" gives 0 because the x ends the digits, and "-1" gives 0 because it starts with
// none. An empty text is refused, just like an undefined name.
TEST(ConstantNumbers, MacroNamesGiveLeadingDigitsOfTheirText) {
  const ReadCase cases[] = {
      {"N", 1, 10, ""},  {"-N", 1, -10, ""}, {"N+1", 1, 10, "+1"}, {"HEX", 1, 0, ""},
      {"MINUS", 1, 0, ""}, {"EMPTY", 0, 0, ""}, {"DIGAB", 1, 12, ""}, {"WORD", 1, 0, ""},
      {"UNDEF", 0, 0, ""}, {"BIG", 1, -1, ""},
  };
  for (const ReadCase& k : cases) {
    Harness h;
    for (const char* d : {"N 10", "HEX 0x10", "MINUS -1", "EMPTY", "DIGAB 12ab", "WORD abc",
                          "BIG 65535"})
      define(h, d);
    check_reader(&Compiler::number, k, h);
  }
}

// Only the low 16 bits remain: 0xabcdef keeps 0xcdef, which is 52719 - 65536 = -12817. The prefix
// alone is enough to be recognised, with value 0. Without the prefix nothing is consumed, so
// another reader can still try the text.
TEST(ConstantNumbers, Hexadecimal) {
  const ReadCase cases[] = {
      {"0x1F", 1, 31, ""},         {"0X1f", 1, 31, ""},       {"0xFFFF", 1, -1, ""},
      {"0x8000", 1, -32768, ""},   {"0x", 1, 0, ""},          {"0x12345", 1, 0x2345, ""},
      {"0xg", 1, 0, "g"},          {"  0xA)", 1, 10, ")"},    {"0xabcdef", 1, -12817, ""},
      {"12", 0, 0, "12"},          {"0", 0, 0, "0"},          {"x1", 0, 0, "x1"},
  };
  for (const ReadCase& k : cases) {
    Harness h;
    check_reader(&Compiler::hexnum, k, h);
  }
}

// Each character shifts the earlier ones up by a byte, and 16 bits hold two of them. 'AB' is
// 65*256 + 66 = 16706, and 'abc' keeps only b and c: 98*256 + 99 = 25187.
TEST(ConstantCharacters, PstrKeepsLastTwoCharacters) {
  const ReadCase cases[] = {
      {"'A'", 1, 65, ""},          {"'AB'", 1, 16706, ""},    {"''", 1, 0, ""},
      {"'\\101'", 1, 65, ""},      {"'\\0'", 1, 0, ""},       {"'\\n'", 1, 10, ""},
      {"'abc'", 1, 25187, ""},     {"'\\''", 1, 0, "'"},      {"'a' + 1", 1, 97, " + 1"},
      {"'ab", 1, 97, ""},          {"x", 0, 0, "x"},          {"  'z'", 1, 122, ""},
  };
  for (const ReadCase& k : cases) {
    Harness h;
    check_reader(&Compiler::pstr, k, h);
  }
}

// Collects byte by byte up to litptr, so zero bytes inside the pool are kept and terminators can
// be compared.
std::string pool(Harness& h, int from) {
  std::string s;
  for (int i = from; i < h.c.lit.litptr; ++i) s += static_cast<char>(h.c.lit.lit_pool[i]);
  return s;
}

// The expected strings are given with an explicit length, because a plain literal would be cut at
// its first zero byte.
TEST(ConstantStrings, QstrStoresBytesAndTerminator) {
  struct {
    const char* text;
    std::string bytes;
    const char* rest;
  } cases[] = {
      {"\"a\\\"b\";", std::string("a\"b\0", 4), ";"},
      {"\"\"", std::string("\0", 1), ""},
      {"\"ab", std::string("ab\0", 3), ""},
      {"\"\\n\\101\"", std::string("\nA\0", 3), ""},
      {"  \"x y\" z", std::string("x y\0", 4), " z"},
  };
  for (auto& k : cases) {
    Harness h;
    // A start other than 0 shows that the value returned is the pool offset of the string.
    h.c.lit.litptr = 5;
    h.set_line(k.text);
    int16_t v = -1;
    EXPECT_EQ(h.c.qstr(&v), 1) << k.text;
    EXPECT_EQ(v, 5) << "the value is the offset in the pool";
    EXPECT_EQ(pool(h, 5), k.bytes) << k.text;
    EXPECT_EQ(h.rest(), k.rest) << k.text;
  }
  // When the text does not begin with a quote, nothing may be added to the pool.
  Harness h;
  h.set_line("x\"\"");
  int16_t v = -1;
  EXPECT_EQ(h.c.qstr(&v), 0);
  EXPECT_EQ(h.c.lit.litptr, 0);
}

// "abc" takes four bytes with its terminator, so the second string starts at offset 4 and the pool
// ends at 7.
TEST(ConstantStrings, SecondStringFollowsTheFirst) {
  Harness h;
  h.set_line("\"abc\" \"de\"");
  int16_t first = -1, second = -1;
  h.c.qstr(&first);
  h.c.qstr(&second);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 4);
  EXPECT_EQ(pool(h, 0), std::string("abc\0de\0", 7));
}

struct LoadCase {
  const char* text;
  int16_t litptr;  // pool offset before a string is read
  const char* operand;
  const char* mnemonic;
  const char* cmt;
};

// Zero is loaded by the clear pattern instead of LI, whether written as 0 or 0x0. A string loads
// its label plus its pool offset, and the "+12" part is dropped when the offset is 0.
TEST(ConstantLoads, ConstantWritesItsLoad) {
  const LoadCase cases[] = {
      {"10", 0, "R8, 10", "LI", "*   Immediate Value"},
      {"0", 0, "8, 8", "S", "*   Clear Primary Register"},
      {"0x0", 0, "8, 8", "S", "*   Clear Primary Register"},
      {"0x1F", 0, "R8, 31", "LI", "*   Immediate Value"},
      {"31", 0, "R8, 31", "LI", "*   Immediate Value"},
      {"'AB'", 0, "R8, 16706", "LI", "*   Immediate Value"},
      {"0x8000", 0, "R8, 32768", "LI", "*   Immediate Value"},
      {"32768", 0, "R8, 32768", "LI", "*   Immediate Value"},
      {"0xFFFF", 0, "R8, -1", "LI", "*   Immediate Value"},
      {"\"hi\"", 12, "R8, C$7+12", "LI", "*   Immediate Value"},
      {"\"hi\"", 0, "R8, C$7", "LI", "*   Immediate Value"},
  };
  for (const LoadCase& k : cases) {
    for (int atext : {0, 1}) {
      Harness h;
      h.c.opt.rtext = 1;
      h.c.opt.atext = static_cast<int16_t>(atext);
      h.c.lit.litlab = 7;
      // Set before the string is read, because the operand is formed from the offset at which the
      // string begins.
      h.c.lit.litptr = k.litptr;
      h.set_line(k.text);
      int16_t v;
      EXPECT_EQ(h.c.constant(&v), 1) << k.text;
      EXPECT_EQ(h.out(), ins(k.mnemonic, k.operand, atext ? k.cmt : "")) << k.text;
    }
  }
}

TEST(ConstantLoads, BareRegisterForms) {
  Harness h;
  h.c.lit.litlab = 3;
  // All three share one harness, so the output adds up. The string is the first to enter the pool,
  // and its operand therefore has no offset.
  for (const char* t : {"10", "0", "\"s\""}) {
    h.set_line(t);
    int16_t v;
    h.c.constant(&v);
  }
  EXPECT_EQ(h.out(), ins("LI", "8, 10") + ins("S", "8, 8") + ins("LI", "8, C$3"));
}

TEST(ConstantLoads, NoConstantWritesNothing) {
  Harness h;
  h.set_line("x");
  int16_t v;
  EXPECT_EQ(h.c.constant(&v), 0);
  EXPECT_EQ(h.out(), "");
}

// The most negative number is printed as 32768, without a sign; other negative values such as -3
// keep theirs.
TEST(ConstantLoads, OutvalOfKnownValues) {
  Harness h;
  h.c.opt.rtext = 1;
  for (int16_t v : {0, -3, -32768}) h.c.outval(&v);
  EXPECT_EQ(h.out(), ins("S", "8, 8") + ins("LI", "R8, -3") + ins("LI", "R8, 32768"));
}

TEST(ConstantCompileTime, ConstxReadsValuesWithoutWriting) {
  const ReadCase cases[] = {
      {"5", 1, 5, ""}, {"-5", 1, -5, ""}, {"0x10", 1, 16, ""}, {"'a'", 1, 97, ""},
      {"-N:", 1, -10, ":"},
  };
  for (const ReadCase& k : cases) {
    Harness h;
    // The macro is needed by "-N:" only, which shows that the sign applies to the macro's value
    // and that the colon is left for the caller.
    define(h, "N 10");
    check_reader(&Compiler::constx, k, h);
    EXPECT_EQ(h.out(), "") << k.text;
  }
}

TEST(ConstantCompileTime, ConstxRejectsStringsAndNames) {
  for (const char* t : {"\"s\"", "x", ";"}) {
    Harness h;
    h.set_line(t);
    // Starts at 99 to show that a refusal stores 0 rather than leaving the variable untouched.
    int16_t v = 99;
    EXPECT_EQ(h.c.constx(&v), 0) << t;
    EXPECT_EQ(v, 0) << t;
    EXPECT_TRUE(reported(h, "NOT A CONSTANT")) << t;
    // The string literal is refused without being copied into the pool.
    EXPECT_EQ(h.c.lit.litptr, 0) << t;
  }
}

}  // namespace

// The instruction patterns: every primitive in both register notations, with
// and without comments, the module header and trailer, and the bookkeeping
// of the stack level and of the status flag.
#include <array>
#include <functional>
#include <vector>

#include "codegen/frame.h"  // getloc, built into its caller
#include "harness.h"

using mz7::Compiler;
using mz7test::Harness;
using mz7test::ins;

namespace {

using Sym = std::array<unsigned char, mz7::SYMSIZE>;

// Builds a symbol entry as the raw bytes the code generator reads. Sym s{} zeroes the whole entry
// first, so bytes not set here hold zero. strncpy copies at most NAMEMAX bytes, so a long name
// cannot run on into the fields behind it.
Sym sym(const char* name, int ident, int type, int16_t offset = 0) {
  Sym s{};
  strncpy(reinterpret_cast<char*>(s.data()), name, mz7::NAMEMAX);
  s[mz7::IDENT] = static_cast<unsigned char>(ident);
  s[mz7::TYPE] = static_cast<unsigned char>(type);
  // The offset is stored with the compiler's own putint, so the entry keeps whatever byte order
  // the compiler reads back and the test need not assume one.
  Compiler::putint(offset, s.data() + mz7::OFFSET);
  return s;
}

const Sym kCount = sym("count", mz7::VARIABLE, mz7::CINT);
const Sym kFlag = sym("flag", mz7::VARIABLE, mz7::CCHAR);

// One line of a pattern: its operand in each register notation and the
// comment it carries under the comment option.
struct Line {
  const char* mnemonic;
  // Chosen when rtext is 1; `bare` is chosen otherwise. Both are written out in full because not
  // every operand differs only by the letter R: labels stay the same, and clrp has one form for
  // both.
  const char* with_r;
  const char* bare;
  const char* cmt;
};

// `lines` holds the instructions in the order they must appear. An empty list states that the call
// writes nothing at all, as for pop.
struct Pattern {
  const char* what;
  std::function<void(Compiler&)> call;
  std::vector<Line> lines;
};

const char* const kStep1 = "*   Get Address of Symbol to (Step 1)";
const char* const kStep2 = "*   Get Address of Symbol (Step 2)";

// The table is built afresh on each call, and its closures hold their symbols and numbers by
// value, so a Pattern stays usable after this function has returned.
std::vector<Pattern> patterns() {
  // The stack level is set before getloc runs because the distance added to R14 is the offset
  // minus that level. Offset 4 at level -6 gives 4 + 6 = 10, hence "AI R8, 10". Offset -4 at level
  // -4 gives 0, and the second instruction is left out. A distance of 2 becomes INCT, while -2
  // stays an AI.
  auto getloc_at = [](int16_t offset, int16_t stkp) {
    return [=](Compiler& c) {
      c.gen.stkp = stkp;
      Sym s = sym("loc", mz7::VARIABLE, mz7::CINT, offset);
      c.getloc(s.data());
    };
  };
  // The symbol is captured by value, so its bytes live inside the closure. The cases built with
  // this show that a byte is loaded only for a char variable or a char array. A pointer to char,
  // or an array of such pointers, holds an address and is loaded as a word.
  auto getmem_of = [](Sym s) { return [=](Compiler& c) { c.getmem(s.data()); }; };
  // Follows the same split for stores: a char goes out with MOVB through *R10, while a char
  // pointer is a whole word and goes out with MOV from R8.
  auto putmem_of = [](Sym s) { return [=](Compiler& c) { c.putmem(s.data()); }; };
  // In the byte cases, CLR comes before MOVB because MOVB changes one byte and leaves the other
  // half of the register as it was. "Indirect byte" works the other way round: MOVB into a
  // register fills its high half, so SRL then shifts the byte down by 8 and brings in zeros above
  // it. The second operand of SRL is that count, although it is printed as R8 in the R notation.
  return {
      {"getmem int", getmem_of(kCount), {{"MOV", "@COUNT, R8", "@COUNT, 8", ""}}},
      {"getmem char",
       getmem_of(kFlag),
       {{"CLR", "R8", "8", ""}, {"MOVB", "@FLAG, *R10", "@FLAG, *10", ""}}},
      {"getmem char array",
       getmem_of(sym("buf", mz7::ARRAY, mz7::CCHAR)),
       {{"CLR", "R8", "8", ""}, {"MOVB", "@BUF, *R10", "@BUF, *10", ""}}},
      {"getmem char pointer",
       getmem_of(sym("cp", mz7::POINTER, mz7::CCHAR)),
       {{"MOV", "@CP, R8", "@CP, 8", ""}}},
      {"getmem char pointer array",
       getmem_of(sym("names", mz7::PTRAR1, mz7::CCHAR)),
       {{"MOV", "@NAMES, R8", "@NAMES, 8", ""}}},
      {"getmem name in symbol form",
       getmem_of(sym("my_v", mz7::VARIABLE, mz7::CINT)),
       {{"MOV", "@MY#V, R8", "@MY#V, 8", ""}}},
      {"getloc 6 above",
       getloc_at(6, 0),
       {{"MOV", "R14, R8", "14, 8", kStep1}, {"AI", "R8, 6", "8, 6", kStep2}}},
      {"getloc 2 above",
       getloc_at(2, 0),
       {{"MOV", "R14, R8", "14, 8", kStep1}, {"INCT", "R8", "8", kStep2}}},
      {"getloc at top", getloc_at(0, 0), {{"MOV", "R14, R8", "14, 8", kStep1}}},
      {"getloc 2 below has no DECT form",
       getloc_at(-2, 0),
       {{"MOV", "R14, R8", "14, 8", kStep1}, {"AI", "R8, -2", "8, -2", kStep2}}},
      {"getloc offset equal to stack level",
       getloc_at(-4, -4),
       {{"MOV", "R14, R8", "14, 8", kStep1}}},
      {"getloc counted from stack level",
       getloc_at(-2, -4),
       {{"MOV", "R14, R8", "14, 8", kStep1}, {"INCT", "R8", "8", kStep2}}},
      {"getloc argument after pushes",
       getloc_at(4, -6),
       {{"MOV", "R14, R8", "14, 8", kStep1}, {"AI", "R8, 10", "8, 10", kStep2}}},
      {"putmem int", putmem_of(kCount), {{"MOV", "R8, @COUNT", "8, @COUNT", ""}}},
      {"putmem char", putmem_of(kFlag), {{"MOVB", "*R10, @FLAG", "*10, @FLAG", ""}}},
      {"putmem char pointer",
       putmem_of(sym("cp", mz7::PTRAR2, mz7::CCHAR)),
       {{"MOV", "R8, @CP", "8, @CP", ""}}},
      {"putstk word",
       [](Compiler& c) { c.putstk(2); },
       {{"MOV", "*R14+, R9", "*14+, 9", ""}, {"MOV", "R8, *R9", "8, *9", ""}}},
      {"putstk byte",
       [](Compiler& c) { c.putstk(1); },
       {{"MOV", "*R14+, R9", "*14+, 9", ""}, {"MOVB", "*R10, *R9", "*10, *9", ""}}},
      {"indirect word", [](Compiler& c) { c.indirect(2); }, {{"MOV", "*R8, R8", "*8, 8", ""}}},
      {"indirect byte",
       [](Compiler& c) { c.indirect(1); },
       {{"MOVB", "*R8, R8", "*8, 8", ""}, {"SRL", "R8, R8", "8, 8", ""}}},
      {"immed completed by caller",
       [](Compiler& c) {
         // immed leaves its line open after "R8, ", so the caller has to supply the operand and
         // end the line. Without the newline the next instruction would run on in the same line.
         // No comment is expected here even with atext on.
         c.immed();
         c.outstr("100");
         c.newline();
       },
       {{"LI", "R8, 100", "8, 100", ""}}},
      {"immed_value",
       [](Compiler& c) { c.immed_value(-1234); },
       {{"LI", "R8, -1234", "8, -1234", "*   Immediate Value"}}},
      {"immed_value of the most negative number",
       [](Compiler& c) { c.immed_value(INT16_MIN); },
       {{"LI", "R8, 32768", "8, 32768", "*   Immediate Value"}}},
      {"ddata completed by caller",
       [](Compiler& c) {
         // ddata likewise writes only the start of the line; the value and the line end are the
         // caller's part.
         c.ddata();
         c.outstr("5");
         c.newline();
       },
       {{"DATA", "5", "5", ""}}},
      {"push in line",
       [](Compiler& c) {
         // With pushin at 1 the push is two instructions: DECT lowers R14 by 2, then MOV stores R8
         // at the new top. The order matters, since R14 must point to the free word before the
         // store.
         c.opt.pushin = 1;
         c.push();
       },
       {{"DECT", "R14", "14", "*   Stack Push (Part 1)"},
        {"MOV", "R8, *R14", "8, *14", "*   Stack Push (Part 2)"}}},
      {"push out of line",
       [](Compiler& c) {
         // Set explicitly, so that the case does not depend on the default of the option.
         c.opt.pushin = 0;
         c.push();
       },
       {{"BL", "R15", "15", "*   Stack Push"}}},
      {"push with option value other than 1",
       [](Compiler& c) {
         // Only the exact value 1 selects the in-line form, so 2 gives the same single BL as 0.
         c.opt.pushin = 2;
         c.push();
       },
       {{"BL", "R15", "15", "*   Stack Push"}}},
      {"pop writes nothing", [](Compiler& c) { c.pop(); }, {}},
      {"ret",
       [](Compiler& c) { c.ret(); },
       {{"B", "*R13", "*13", "*   Return From Subroutine"}}},
      {"dcall",
       [](Compiler& c) { c.dcall("DIV"); },
       {{"BL", "@C$DIV", "@C$DIV", "*   Direct Call To Subroutine"}}},
      {"dcall name unchanged",
       [](Compiler& c) { c.dcall("SWCH"); },
       {{"BL", "@C$SWCH", "@C$SWCH", "*   Direct Call To Subroutine"}}},
      {"jump",
       [](Compiler& c) { c.jump(12); },
       {{"B", "@C$12", "@C$12", "*   Jump To C$12"}}},
      {"modstk up 2", [](Compiler& c) { c.modstk(2); }, {{"INCT", "R14", "14", ""}}},
      {"modstk down 2", [](Compiler& c) { c.modstk(-2); }, {{"DECT", "R14", "14", ""}}},
      {"modstk down 6", [](Compiler& c) { c.modstk(-6); }, {{"AI", "R14, -6", "14, -6", ""}}},
      {"doublereg",
       [](Compiler& c) { c.doublereg(); },
       {{"A", "R8, R8", "8, 8", "*   Left-Shift (Double) Primary Register"}}},
      {"add",
       [](Compiler& c) { c.add(); },
       {{"A", "*R14+, R8", "*14+, 8", "*   Add Top-of-Stack to Primary Register"}}},
      {"clrp has no R form",
       [](Compiler& c) { c.clrp(); },
       {{"S", "8, 8", "8, 8", "*   Clear Primary Register"}}},
      {"trailer", [](Compiler& c) { c.trailer(); }, {{"END", "", "", ""}}},
  };
}

// Written a character at a time to standard output, and stored in runs
// and whole lines into a batch run's block-buffered file, after `lead`
// (text that leaves the first line at another column than 1).
std::string run_pattern(const Pattern& p, int rtext, int atext, bool block, const std::string& lead) {
  // Each run has its own harness, so options, stack level and output column changed by one pattern
  // cannot reach the next.
  Harness h;
  h.c.opt.rtext = static_cast<int16_t>(rtext);
  h.c.opt.atext = static_cast<int16_t>(atext);
  if (block) {
    // Set before the output is opened, so the setting is in force from the first byte written.
    h.c.host.flush_lines = false;
    h.open_output();
  }
  // The lead goes through the compiler's outstr rather than straight into the expected text, so
  // the compiler's own column count moves along with it. An empty lead leaves the pattern at
  // column 1.
  h.c.outstr(lead.c_str());
  p.call(h.c);
  if (!block) return h.out();
  // The file must be closed before it is read back, or text still held in the buffer would be
  // missing from the result.
  h.c.tifclose(h.c.wr.output);
  return h.written();
}

// Checks each pattern in two ways. At column 1 the output must equal text put together from the
// table, for both output paths. After a lead there is no literal text to compare with, so the
// block-buffered run is held against the character-at-a-time run.
TEST(CodegenPatterns, EveryPrimitiveInEveryNotation) {
  for (const Pattern& p : patterns()) {
    for (int rtext : {0, 1}) {
      for (int atext : {0, 1}) {
        // Rebuilt for each pair of options, since rtext picks the operand column of the table and
        // atext decides whether the comment is expected.
        std::string want;
        for (const Line& l : p.lines)
          want += ins(l.mnemonic, rtext ? l.with_r : l.bare, atext ? l.cmt : "");
        // The leads below end at different places in the layout, whose fields start at columns 8,
        // 16 and 40. "L" stops short of the mnemonic, "LABEL12 " is 8 characters and already past
        // column 8, and the last one is 33 characters, past the operand column but short of the
        // comment column.
        for (bool block : {false, true}) {
          EXPECT_EQ(run_pattern(p, rtext, atext, block, ""), want)
              << p.what << " rtext=" << rtext << " atext=" << atext << " block=" << block;
          // Away from column 1 the line is laid out field by field.
          for (const char* lead : {"L", "LABEL12 ", "*23456789012345678901234567890123"})
            EXPECT_EQ(run_pattern(p, rtext, atext, block, lead),
                      run_pattern(p, rtext, atext, false, lead))
                << p.what << " after " << lead << " rtext=" << rtext << " atext=" << atext;
        }
      }
    }
  }
}

// Only the value 1 switches an option on.
TEST(CodegenPatterns, OptionValuesOtherThanOneAreOff) {
  // ret is used because it carries a comment when atext is 1, and its operand differs between the
  // notations. The bare "*13" without a comment therefore shows both options to be off.
  Harness h;
  h.c.opt.rtext = 2;
  h.c.opt.atext = -1;
  h.c.ret();
  h.c.getmem(kCount.data());
  EXPECT_EQ(h.out(), ins("B", "*13") + ins("MOV", "@COUNT, 8"));
}

// The full listing of the patterns, written out column by column.
TEST(CodegenPatterns, ListingWithRegistersAndComments) {
  // The expected text is spelled out here instead of being made with ins, so this test also pins
  // the field columns themselves.
  Harness h;
  Compiler& c = h.c;
  c.opt.rtext = 1;
  c.opt.atext = 1;
  c.getmem(kCount.data());
  c.getmem(kFlag.data());
  // One offset for each form of getloc: 6 gives MOV and AI, 2 gives MOV and INCT, and 0 gives the
  // MOV alone.
  for (int16_t off : {6, 2, 0}) {
    Sym s = sym("loc", mz7::VARIABLE, mz7::CINT, off);
    c.getloc(s.data());
  }
  c.putmem(kCount.data());
  c.putmem(kFlag.data());
  c.putstk(2);
  c.putstk(1);
  c.indirect(2);
  c.indirect(1);
  c.immed();
  c.outstr("100");
  c.newline();
  c.opt.pushin = 1;
  c.push();
  c.opt.pushin = 0;
  c.push();
  c.ret();
  c.dcall("DIV");
  c.jump(12);
  // modstk works from the current level, and the pushes and putstk calls above have moved it.
  // Setting it to 0 makes the next three results plain distances. modstk does not store the new
  // level, so each of the three calls starts from 0 again: +2, -2 and -6.
  c.gen.stkp = 0;
  c.modstk(2);
  c.modstk(-2);
  c.modstk(-6);
  c.doublereg();
  c.add();
  // Prints "8, 8" although rtext is 1, which is why the last line of the listing has no R.
  c.clrp();
  EXPECT_EQ(h.out(),
            "       MOV     @COUNT, R8\n"
            "       CLR     R8\n"
            "       MOVB    @FLAG, *R10\n"
            "       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)\n"
            "       AI      R8, 6                   *   Get Address of Symbol (Step 2)\n"
            "       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)\n"
            "       INCT    R8                      *   Get Address of Symbol (Step 2)\n"
            "       MOV     R14, R8                 *   Get Address of Symbol to (Step 1)\n"
            "       MOV     R8, @COUNT\n"
            "       MOVB    *R10, @FLAG\n"
            "       MOV     *R14+, R9\n"
            "       MOV     R8, *R9\n"
            "       MOV     *R14+, R9\n"
            "       MOVB    *R10, *R9\n"
            "       MOV     *R8, R8\n"
            "       MOVB    *R8, R8\n"
            "       SRL     R8, R8\n"
            "       LI      R8, 100\n"
            "       DECT    R14                     *   Stack Push (Part 1)\n"
            "       MOV     R8, *R14                *   Stack Push (Part 2)\n"
            "       BL      R15                     *   Stack Push\n"
            "       B       *R13                    *   Return From Subroutine\n"
            "       BL      @C$DIV                  *   Direct Call To Subroutine\n"
            "       B       @C$12                   *   Jump To C$12\n"
            "       INCT    R14\n"
            "       DECT    R14\n"
            "       AI      R14, -6\n"
            "       A       R8, R8                  *   Left-Shift (Double) Primary Register\n"
            "       A       *R14+, R8               *   Add Top-of-Stack to Primary Register\n"
            "       S       8, 8                    *   Clear Primary Register\n");
}

// Sets no option, so it also fixes the harness defaults: bare register numbers and no comments.
TEST(CodegenPatterns, ListingWithBareRegistersBegins) {
  Harness h;
  h.c.getmem(kCount.data());
  h.c.getmem(kFlag.data());
  Sym s = sym("loc", mz7::VARIABLE, mz7::CINT, 6);
  h.c.getloc(s.data());
  EXPECT_EQ(h.out(),
            "       MOV     @COUNT, 8\n"
            "       CLR     8\n"
            "       MOVB    @FLAG, *10\n"
            "       MOV     14, 8\n"
            "       AI      8, 6\n");
}

// The same text is expected for both values of rtext, and with atext on, because neither the
// header nor the trailer names a register or carries an option comment.
TEST(CodegenModule, HeaderAndTrailer) {
  for (int rtext : {0, 1}) {
    Harness h;
    h.c.opt.rtext = static_cast<int16_t>(rtext);
    h.c.opt.atext = 1;
    h.c.header();
    h.c.trailer();
    EXPECT_EQ(h.out(),
              "* mz7 C compiler for TMS9900 v1.0\n"
              "       REF     C$CIND, C$DIV, C$REM, C$ASR, C$ASL, C$EQ, C$NE, C$LT, C$LE\n"
              "       REF     C$GT, C$GE, C$ULT, C$ULE, C$UGT, C$UGE, C$LNEG, C$SWCH\n"
              "       REF     GETCHA, GETS, PUTCHA, PUTS, LOCATE, POLL, TSCRN, EXIT, C$CALL\n"
              "       END\n");
  }
  EXPECT_LE(strlen(Compiler::logo), 39u);
}

// It is the requested level that is rounded to an even number, not the distance. From -4 to -1,
// the level -1 becomes -2, so the distance is 2: one INCT and the result -2. Rounding the distance
// 3 would give 4 instead. In the same way, from 2 to 1 the request becomes 2 and nothing is
// written.
TEST(CodegenStack, ModstkRoundsAwayFromZeroAndReturnsNewLevel) {
  struct {
    int16_t stkp, newsp;
    const char* with_r;  // operand text; "" when nothing is written
    // An empty mnemonic marks a case in which the level already fits and no instruction is
    // expected.
    const char* mnemonic;
    int16_t result;
  } cases[] = {
      {0, 0, "", "", 0},           {-4, -4, "", "", -4},
      {0, -3, "R14, -4", "AI", -4}, {0, 3, "R14, 4", "AI", 4},
      {0, 2, "R14", "INCT", 2},    {0, -2, "R14", "DECT", -2},
      {0, 4, "R14, 4", "AI", 4},   {0, -4, "R14, -4", "AI", -4},
      {-4, -1, "R14", "INCT", -2}, {2, 1, "", "", 2},
      {-6, 0, "R14, 6", "AI", 0},  {4, -5, "R14, -10", "AI", -6},
      {-2, -3, "R14", "DECT", -4},
  };
  for (auto k : cases) {
    Harness h;
    h.c.opt.rtext = 1;
    h.c.gen.stkp = k.stkp;
    EXPECT_EQ(h.c.modstk(k.newsp), k.result) << k.stkp << " to " << k.newsp;
    // The caller has to store the returned level itself if it wants the change to last.
    EXPECT_EQ(h.c.gen.stkp, k.stkp) << "modstk never assigns the level";
    std::string want = *k.mnemonic ? ins(k.mnemonic, k.with_r) : "";
    EXPECT_EQ(h.out(), want) << k.stkp << " to " << k.newsp;
  }
}

// Tracks two fields across each primitive. pop raises the level by 2 without writing code, while
// add emits *R14+, which pops a word at run time, yet leaves the level alone. Code that uses add
// must therefore account for that word separately. Of the calls listed, only add and dcall clear
// needst.
TEST(CodegenStack, LevelAndStatusBookkeeping) {
  struct {
    const char* what;
    std::function<void(Compiler&)> call;
    // Relative to the starting level of -4: a push gives -6, a putstk gives -2.
    int stkp_change;
    int needst_after;  // -1: unchanged
  } cases[] = {
      {"push in line", [](Compiler& c) { c.opt.pushin = 1; c.push(); }, -2, -1},
      {"push out of line", [](Compiler& c) { c.push(); }, -2, -1},
      {"pop", [](Compiler& c) { c.pop(); }, 2, -1},
      {"putstk word", [](Compiler& c) { c.putstk(2); }, 2, -1},
      {"putstk byte", [](Compiler& c) { c.putstk(1); }, 2, -1},
      {"add", [](Compiler& c) { c.add(); }, 0, 0},
      {"dcall", [](Compiler& c) { c.dcall("EQ"); }, 0, 0},
      {"modstk", [](Compiler& c) { c.modstk(-8); }, 0, -1},
      {"ret", [](Compiler& c) { c.ret(); }, 0, -1},
      {"getloc", [](Compiler& c) { Sym s = sym("a", 1, 2, 4); c.getloc(s.data()); }, 0, -1},
  };
  for (auto& k : cases) {
    Harness h;
    h.c.gen.stkp = -4;
    // Starts at 1 so that a primitive that clears the status can be told from one that leaves it
    // alone.
    h.c.gen.needst = 1;
    k.call(h.c);
    EXPECT_EQ(h.c.gen.stkp, -4 + k.stkp_change) << k.what;
    EXPECT_EQ(h.c.gen.needst, k.needst_after < 0 ? 1 : k.needst_after) << k.what;
  }
}

}  // namespace

// Linking: modules placed one after the other at even addresses, words
// relocated by their module's address or completed from another module's
// DEF, the entry point, and the problems the linker reports.
#include <gtest/gtest.h>

#include "common/symbol_map.h"

#include "harness.h"

namespace mz7::as::test {
namespace {

// Links small modules and checks where they land, what their address words become and which
// problems are reported. Most tests share this pair: the main module calls into the library by
// REF, and the library exports two names and keeps TAB to itself. The main module has an odd
// length, so the library must start one byte after its end. The addresses noted beside the lines
// hold for the default origin >0100, and the expected words are derived from them. Later tests
// read the map and the listing made from the same link.
const Source kMain{"main.asm",
                   "       REF     PUTS, COUNT\n"
                   "       DEF     MAIN\n"
                   "MAIN   BL      @PUTS\n"         // >0100
                   "       MOV     @COUNT+2, R1\n"  // >0104
                   "       B       @MAIN\n"         // >0108
                   "       BYTE    7\n"             // >010C: the module ends at >010D
                   "       END     MAIN\n"};
// TAB falls at >011E. TAB - COUNT is the distance between two labels of one module, so it stays
// >10 wherever the module is placed, while TAB and PUTS + 2 move with it.
const Source kLib{"lib.asm",
                  "       DEF     PUTS, COUNT\n"
                  "COUNT  DATA    0, 0\n"          // >010E
                  "PUTS   MOV     @TAB(R1), R2\n"  // >0112
                  "       DATA    TAB, TAB - COUNT, PUTS + 2\n"
                  "       JMP     PUTS\n"
                  "TAB    BSS     4\n"
                  "       END\n"};

TEST(Link, RelocatesAndResolvesAcrossModules) {
  LinkResult r = link({kMain, kLib});
  ASSERT_TRUE(r.ok) << messages(r);
  const Image& img = r.image;
  EXPECT_EQ(img.entry, 0x100);
  EXPECT_EQ(img.low, 0x100);
  // The size runs to >0122 and so includes the four bytes reserved by the BSS at the end.
  EXPECT_EQ(img.size, 0x122u - 0x100u);
  // TAB is missing on purpose: this table holds the DEF'd names, not the labels private to a
  // module.
  std::map<std::string, uint16_t> symbols = {{"MAIN", 0x100}, {"PUTS", 0x112}, {"COUNT", 0x10E}};
  EXPECT_EQ(img.symbols, symbols);
  // The fourth word is COUNT+2, >010E + 2 = >0110: the offset written in the source is kept when
  // the other module's address is filled in.
  std::vector<uint16_t> main_words = {0x06A0, 0x0112, 0xC060, 0x0110, 0x0460, 0x0100};
  for (size_t i = 0; i < main_words.size(); ++i) EXPECT_EQ(word_at(img, uint16_t(0x100 + 2 * i)), main_words[i]) << i;
  // The last word is the JMP at >011C back to >0112: (>0112 - >011E) / 2 = -6, or >FA.
  std::vector<uint16_t> lib_words = {0, 0, 0xC0A1, 0x011E, 0x011E, 0x0010, 0x0114, 0x10FA};
  for (size_t i = 0; i < lib_words.size(); ++i) EXPECT_EQ(word_at(img, uint16_t(0x10E + 2 * i)), lib_words[i]) << i;
}

TEST(Link, OriginMovesEveryModule) {
  LinkResult r = link({kMain, kLib}, 0x2000);
  ASSERT_TRUE(r.ok) << messages(r);
  EXPECT_EQ(r.image.entry, 0x2000);
  EXPECT_EQ(r.image.symbols.at("PUTS"), 0x2012);
  EXPECT_EQ(word_at(r.image, 0x2002), 0x2012);
  // This is the address word of MOV @TAB(R1), two bytes into PUTS; TAB has moved from >011E to
  // >201E.
  EXPECT_EQ(word_at(r.image, 0x2014), 0x201E);
  LinkResult odd = link({kLib}, 0x2001);  // modules start at even addresses
  ASSERT_TRUE(odd.ok) << messages(odd);
  EXPECT_EQ(odd.image.low, 0x2002);
  EXPECT_EQ(odd.image.symbols.at("COUNT"), 0x2002);
}

TEST(Link, EntryFromAnyModuleElseOrigin) {
  // The second module brings no code; its END names a label that it knows by REF alone.
  LinkResult r = link({kLib, Source{"m.asm", "       REF PUTS\n       END     PUTS\n"}});
  ASSERT_TRUE(r.ok) << messages(r);
  EXPECT_EQ(r.image.entry, r.image.symbols.at("PUTS"));
  // Here END has no name, so the entry is the origin itself.
  LinkResult none = link({kLib}, 0x300);
  EXPECT_EQ(none.image.entry, 0x300);
}

TEST(Link, JumpToAnotherModuleOrAnAbsoluteAddress) {
  // These distances depend on where the modules lie. The JMP at >0100 reaches FAR at >0104, 1 word
  // past the next one; the JNE at >0102 goes back to >0100, which is -2 words.
  LinkResult r = link({Source{"a.asm", "       REF     FAR\n       JMP     FAR\n       JNE     >0100\n"},
                       Source{"b.asm", "       DEF     FAR\nFAR    RT\n"}});
  ASSERT_TRUE(r.ok) << messages(r);
  EXPECT_EQ(words(r.image), (std::vector<uint16_t>{0x1001, 0x16FE, 0x045B}));
}

TEST(Link, ProblemsNameFileAndLine) {
  struct Case {
    std::vector<Source> sources;
    std::string message;
  };
  // UNUSED is also undefined but gives no message, because nothing refers to it. In the far jump
  // FAR lies 300 bytes, or 150 words, past the word after the JMP. In the last row >0100 + >8000 +
  // >7F01 is >10001, one byte too many, and the message has no line because the module as a whole
  // does not fit.
  std::vector<Case> cases = {
      {{Source{"a.asm", "       REF     GONE, UNUSED\n       DATA    1\n       BL      @GONE\n"}},
       "a.asm:3: error: unresolved reference 'GONE'\n"},
      {{Source{"a.asm", "       DEF     X\nX      DATA 1\n"}, Source{"b.asm", "\n       DEF     X\nX      DATA 2\n"}},
       "b.asm:2: error: 'X' is also DEF'd by a.asm\n"},
      {{Source{"a.asm", "       DEF     X\nX      END X\n"}, Source{"b.asm", "Y      END Y\n"}},
       "b.asm:1: error: entry point already given by a.asm\n"},
      {{Source{"a.asm", "       REF     FAR\n       JMP     FAR\n"},
        Source{"b.asm", "       DEF     FAR\n       BSS     300\nFAR    RT\n"}},
       "a.asm:2: error: jump out of range\n"},
      {{Source{"a.asm", "       JMP     >0101\n"}}, "a.asm:1: error: jump to an odd address\n"},
      {{Source{"a.asm", "       BSS     >8000\n"}, Source{"b.asm", "       BSS     >7F01\n"}},
       "b.asm: error: program does not fit in memory\n"},
  };
  for (const Case& c : cases) {
    LinkResult r = link(c.sources);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(messages(r), c.message);
  }
}

// Every label of every module, by address, exported ones marked; the
// simulator reads the map back and names addresses by it.
TEST(Link, MapListsEveryLabelByAddress) {
  LinkResult r = link({kMain, kLib});
  const std::string map = format_map(r.image);
  EXPECT_EQ(map,
            "* address, DEF or LABEL, name, module\n"
            ">0100 DEF   MAIN   main.asm\n"
            ">010E DEF   COUNT  lib.asm\n"
            ">0112 DEF   PUTS   lib.asm\n"
            ">011E LABEL TAB    lib.asm\n");
  mz7::SymbolMap back;
  std::string error;
  ASSERT_TRUE(back.parse(map, error)) << error;
  EXPECT_EQ(back.locate(0x0100), "MAIN");
  EXPECT_EQ(back.locate(0x0104), "MAIN+>4");
  EXPECT_EQ(back.locate(0x0120), "TAB+>2");
  EXPECT_EQ(back.function_of(0x0120), "TAB");
  // C$2 is a label inside SUB, so an address behind it must still be reported as being in SUB.
  mz7::SymbolMap internal;
  ASSERT_TRUE(internal.parse(">0100 LABEL SUB m\n>0108 LABEL C$2 m\n>0110 DEF C$CALR rt\n", error));
  EXPECT_EQ(internal.in_function(0x010A), " in SUB");
  EXPECT_EQ(internal.in_function(0x0112), "") << "a run-time routine is no function of the program";
  EXPECT_EQ(internal.in_function(0x00FE), "");
  EXPECT_EQ(back.locate(0x00FE), "");
  // In order: an address of two digits, an unknown kind, an address without its > and a line
  // without a name.
  for (const char* bad : {">01 DEF X m\n", ">0100 MAYBE X m\n", "0100 DEF X m\n", ">0100 DEF\n"}) {
    mz7::SymbolMap m;
    EXPECT_FALSE(m.parse(bad, error)) << bad;
  }
}

TEST(Link, ListingShowsLinkedAddressesAndCode) {
  LinkResult r = link({kMain, kLib}, 0x0100, true);
  ASSERT_TRUE(r.ok) << messages(r);
  const std::string& l = r.listing;
  // The listing shows words after linking: the BL line has the final address of PUTS, and the DATA
  // line the relocated TAB. A REF line has no address, and a BSS line has an address but no words.
  EXPECT_NE(l.find("* main.asm\n"), std::string::npos) << l;
  EXPECT_NE(l.find("    3 0100  06A0 0112         MAIN   BL      @PUTS\n"), std::string::npos) << l;
  EXPECT_NE(l.find("    6 010C  07                " ), std::string::npos) << l;
  EXPECT_NE(l.find("* lib.asm\n"), std::string::npos) << l;
  EXPECT_NE(l.find("    4 0116  011E 0010 0114           DATA    TAB, TAB - COUNT, PUTS + 2\n"), std::string::npos) << l;
  EXPECT_NE(l.find("    1                                REF     PUTS, COUNT\n"), std::string::npos) << l;
  EXPECT_NE(l.find("    6 011E                    TAB    BSS     4\n"), std::string::npos) << l;
}

TEST(Link, ListingContinuesLongDataAndShowsEquates) {
  LinkResult r = link({Source{"d.asm", "       DATA    1, 2, 3, 4\n       TEXT    'abcdefgh'\nN      EQU     $ - 2\n"}},
                       0x0100, true);
  // A row holds three words or six bytes; the rest goes on a row that has an address but no line
  // number. DATA and TEXT take 8 bytes each, so $ is >0110 and N is >010E.
  EXPECT_EQ(r.listing,
            "* d.asm\n"
            "    1 0100  0001 0002 0003           DATA    1, 2, 3, 4\n"
            "      0106  0004\n"
            "    2 0108  61 62 63 64 65 66        TEXT    'abcdefgh'\n"
            "      010E  67 68\n"
            "    3       =010E             N      EQU     $ - 2\n");
}

}  // namespace
}  // namespace mz7::as::test

// The symbol tables: the entry layout, the hash and the probe of the global
// table with its wrap-around and its limit, the local table and goto labels.
#include <string>

#include "harness.h"

using mz7::Compiler;
using mz7::SYMSIZE;
using mz7test::Harness;

namespace {

// Checks the symbol tables down to their bytes. Entries are named by byte offset, in steps of
// SYMSIZE, and offset 0 means that a name was not found, so entry 0 of either table must stay
// blank. Globals are placed by hash and probing; locals and goto labels share a second table that
// is filled in order up to locptr, the first free entry. A lookup also leaves its position in
// sy.cptr, and for globals in sy.cptr2, and the tests check these beside the result. The tests of
// the side indexes compare them with a plain search of the table.
bool reported(Harness& h, const std::string& msg) {
  return h.out().find("!! ERROR : " + msg + "\n") != std::string::npos;
}

// An entry is already a byte offset and must not be multiplied by SYMSIZE again: slot 165 is entry
// 2145.
const unsigned char* glb(Harness& h, int16_t entry) { return h.c.sy.g_sym_tab + entry; }
const unsigned char* loc(Harness& h, int16_t entry) { return h.c.sy.l_sym_tab + entry; }

// Used on entry 0, where a stray write would show that a failed lookup's 0 was taken for a real
// entry.
bool all_zero(const unsigned char* p, int n) {
  for (int i = 0; i < n; ++i)
    if (p[i]) return false;
  return true;
}

// "zzzzzz" sums to 732, which leaves 220. "ZZL" sums to 256, which leaves 0 and becomes 1, the
// same slot as "ZZM" with 257. Bytes count as unsigned, so 0xE9 adds 233.
TEST(SymbolHash, ByteSumModulo256WithZeroAsOne) {
  struct {
    const char* name;
    int slot;
  } cases[] = {
      {"a", 97},    {"A", 65},    {"ab", 195},     {"main", 165}, {"zzzzzz", 220},
      {"ZZK", 255}, {"ZZL", 1},   {"ZZM", 1},      {"ZZN", 2},    {"\xff\x01", 1},
      {"\xe9", 233},
  };
  for (auto k : cases) EXPECT_EQ(Compiler::hash(k.name), k.slot) << k.name;
}

// -2 is stored as 254, 255. The value 255 has to come back as 255 and not as -1, so the low byte
// is read unsigned and the sign comes from the high byte.
TEST(SymbolEntry, FieldsAreStoredLowByteFirst) {
  struct {
    int16_t value;
    unsigned char lo, hi;
  } cases[] = {{-2, 254, 255}, {0x1234, 0x34, 0x12}, {-32768, 0, 128}, {0, 0, 0}, {255, 255, 0}};
  for (auto k : cases) {
    unsigned char b[2];
    Compiler::putint(k.value, b);
    EXPECT_EQ(b[0], k.lo) << k.value;
    EXPECT_EQ(b[1], k.hi) << k.value;
    EXPECT_EQ(Compiler::getint(b), k.value);
  }
}

TEST(SymbolEntry, EntsymWritesAWholeRecord) {
  Harness h;
  // entsym writes at cptr, so the position has to be set before the call.
  h.c.sy.cptr = 2 * SYMSIZE;
  h.c.entsym("xy+z", h.c.sy.l_sym_tab, 4, 1, -2, 300);
  const unsigned char* e = loc(h, 2 * SYMSIZE);
  EXPECT_STREQ(reinterpret_cast<const char*>(e), "xy") << "only identifier characters";
  EXPECT_EQ(e[mz7::IDENT], 4);
  EXPECT_EQ(e[mz7::TYPE], 1);
  // Bytes 9 and 10 hold the offset, -2, low byte first.
  EXPECT_EQ(e[9], 254);
  EXPECT_EQ(e[10], 255);
  EXPECT_EQ(Compiler::getint(e + mz7::SIZE), 300);
}

// A failed findglb is also the search for a place: cptr is left on the free slot where the name
// would go and cptr2 on the home slot. The letters of "main" sum to 421, which gives slot 165.
TEST(GlobalTable, AddEntersAtHomeSlot) {
  Harness h;
  EXPECT_EQ(h.c.findglb("main"), 0);
  EXPECT_EQ(h.c.sy.cptr, 165 * SYMSIZE) << "left on the empty home slot";
  EXPECT_EQ(h.c.sy.cptr2, 165 * SYMSIZE);
  int16_t e = h.c.addglb("main", mz7::FUNCTION, mz7::CINT, 3, 1);
  EXPECT_EQ(e, 165 * SYMSIZE);
  EXPECT_EQ(h.c.sy.cptr, e);
  EXPECT_EQ(h.c.sy.numglbs, 1);
  const unsigned char* s = glb(h, e);
  EXPECT_STREQ(reinterpret_cast<const char*>(s), "main");
  EXPECT_EQ(s[mz7::IDENT], mz7::FUNCTION);
  EXPECT_EQ(s[mz7::TYPE], mz7::CINT);
  EXPECT_EQ(Compiler::getint(s + mz7::OFFSET), 3);
  EXPECT_EQ(Compiler::getint(s + mz7::SIZE), 1);
  EXPECT_EQ(h.c.findglb("main"), e);
}

// The second add returns the older entry and drops its own attributes.
TEST(GlobalTable, AddingAPresentNameChangesNothing) {
  Harness h;
  int16_t e = h.c.addglb("x", mz7::VARIABLE, mz7::CINT, 1, 0);
  EXPECT_EQ(h.c.addglb("x", mz7::ARRAY, mz7::CCHAR, 9, 9), e);
  EXPECT_EQ(glb(h, e)[mz7::IDENT], mz7::VARIABLE);
  EXPECT_EQ(glb(h, e)[mz7::TYPE], mz7::CINT);
  EXPECT_EQ(Compiler::getint(glb(h, e) + mz7::OFFSET), 1);
  EXPECT_EQ(h.c.sy.numglbs, 1);
}

// "ZZL" and "ZZM" both hash to 1, so the second moves to slot 2. That pushes "ZZN", whose home is
// 2, on to slot 3. A lookup must therefore go on past entries with other names until it meets a
// free slot.
TEST(GlobalTable, NamesSharingSlotOneProbeOnward) {
  Harness h;
  EXPECT_EQ(h.c.addglb("ZZL", 1, 2, 0, 0), 1 * SYMSIZE);
  EXPECT_EQ(h.c.addglb("ZZM", 1, 2, 0, 0), 2 * SYMSIZE);
  EXPECT_EQ(h.c.addglb("ZZN", 1, 2, 0, 0), 3 * SYMSIZE) << "home slot 2 is taken";
  EXPECT_EQ(h.c.findglb("ZZM"), 2 * SYMSIZE);
  EXPECT_EQ(h.c.findglb("ZZN"), 3 * SYMSIZE);
  EXPECT_TRUE(all_zero(h.c.sy.g_sym_tab, SYMSIZE));
}

// The three names have the same letters and so the same sum, 255. After slot 255 the probe goes on
// at 1, since slot 0 is reserved.
TEST(GlobalTable, ProbeWrapsFromLastSlotToSlotOne) {
  Harness h;
  EXPECT_EQ(h.c.addglb("ZZK", 1, 2, 0, 0), 255 * SYMSIZE);
  EXPECT_EQ(h.c.addglb("KZZ", 1, 2, 0, 0), 1 * SYMSIZE);
  EXPECT_EQ(h.c.addglb("ZKZ", 1, 2, 0, 0), 2 * SYMSIZE);
  EXPECT_EQ(h.c.findglb("ZKZ"), 2 * SYMSIZE);
  EXPECT_EQ(h.c.sy.cptr2, 255 * SYMSIZE);
  // "YZL" also sums to 255. The probe passes slots 255, 1 and 2 and stops at the free slot 3,
  // which is where cptr stays.
  EXPECT_EQ(h.c.findglb("YZL"), 0) << "absent name with the same home slot";
  EXPECT_EQ(h.c.sy.cptr, 3 * SYMSIZE);
  EXPECT_EQ(h.c.sy.cptr2, 255 * SYMSIZE);
  EXPECT_TRUE(all_zero(h.c.sy.g_sym_tab, SYMSIZE)) << "slot 0 is never written";
}

// There are 256 slots, and slot 0 is not used. In a full table a probe for an absent name meets no
// free slot, so it has to stop by itself after one round; cptr2 is then 0.
TEST(GlobalTable, TableHolds255Names) {
  Harness h;
  h.set_line("x");
  char name[8];
  for (int i = 0; i < 255; ++i) {
    snprintf(name, sizeof name, "g%d", i);
    ASSERT_NE(h.c.addglb(name, 1, 2, 1, 0), 0) << name;
  }
  EXPECT_EQ(h.c.sy.numglbs, 255);
  EXPECT_EQ(h.c.er.errcnt, 0);
  EXPECT_TRUE(all_zero(h.c.sy.g_sym_tab, SYMSIZE));
  EXPECT_EQ(h.c.addglb("new", 1, 2, 1, 0), 0);
  EXPECT_TRUE(reported(h, "TABLE OVERFLOW"));
  EXPECT_EQ(h.c.sy.numglbs, 255);
  EXPECT_EQ(h.c.sy.cptr2, 0);
  EXPECT_EQ(h.c.findglb("absent"), 0);
  EXPECT_EQ(h.c.sy.cptr2, 0);
  for (int i : {0, 17, 254}) {
    snprintf(name, sizeof name, "g%d", i);
    int16_t e = h.c.findglb(name);
    ASSERT_NE(e, 0) << name;
    EXPECT_STREQ(reinterpret_cast<const char*>(glb(h, e)), name);
  }
  h.c.er.errflg = 0;
  // The name is looked up before the table is found to be full, so errcnt stays at 1, from the add
  // of "new".
  EXPECT_NE(h.c.addglb("g100", 3, 2, 0, 0), 0) << "a present name is still found";
  EXPECT_EQ(h.c.er.errcnt, 1);
}

// Entries start at 13, as entry 0 is kept blank, and locptr moves on by 13 with each new name.
TEST(LocalTable, FilledInOrderFromSlotOne) {
  Harness h;
  EXPECT_EQ(h.c.addloc("a", 1, 2, -2, 0), 13);
  EXPECT_EQ(h.c.sy.locptr, 26);
  EXPECT_EQ(h.c.addloc("b", 2, 1, -12, 1), 26);
  EXPECT_EQ(h.c.sy.locptr, 39);
  EXPECT_EQ(h.c.sy.numltf, 2);
  EXPECT_EQ(h.c.findloc("b"), 26);
  EXPECT_EQ(h.c.findloc("c"), 0);
  EXPECT_EQ(Compiler::getint(loc(h, 26) + mz7::OFFSET), -12);
}

TEST(LocalTable, AddingAPresentNameChangesNothing) {
  Harness h;
  h.c.addloc("a", 1, 2, -2, 0);
  EXPECT_EQ(h.c.addloc("a", 0, 0, 7, 7), 13);
  // A found name leaves cptr on its entry, not on the free one.
  EXPECT_EQ(h.c.sy.cptr, 13);
  EXPECT_EQ(loc(h, 13)[mz7::IDENT], 1);
  EXPECT_EQ(Compiler::getint(loc(h, 13) + mz7::OFFSET), -2);
  EXPECT_EQ(h.c.sy.locptr, 26);
  EXPECT_EQ(h.c.sy.numltf, 1);
}

TEST(LocalTable, OnlySlotsBelowTheFreeOneAreSeen) {
  Harness h;
  h.c.addloc("a", 1, 2, -2, 0);
  h.c.addloc("b", 1, 2, -4, 0);
  // Lowering locptr is all it takes to give up "b". Its bytes remain in the table, so findloc must
  // not look at or beyond locptr.
  h.c.sy.locptr = 26;
  EXPECT_EQ(h.c.findloc("b"), 0);
  EXPECT_EQ(h.c.findloc("a"), 13);
  EXPECT_EQ(h.c.addloc("b", 1, 1, -6, 0), 26) << "the stale slot is written again";
  EXPECT_EQ(loc(h, 26)[mz7::TYPE], 1);
}

// Entries 13 to 507 hold the 39 names, and locptr ends at 520, which is 40 times 13. The refused
// add leaves locptr and numltf as they were and sets cptr to 0.
TEST(LocalTable, ThirtyNineNamesThenOverflow) {
  Harness h;
  h.set_line("x");
  char name[8];
  for (int i = 0; i < 39; ++i) {
    snprintf(name, sizeof name, "v%d", i);
    ASSERT_EQ(h.c.addloc(name, 1, 2, static_cast<int16_t>(-2 * i - 2), 0), 13 * (i + 1));
  }
  EXPECT_EQ(h.c.sy.locptr, 520);
  EXPECT_EQ(h.c.er.errcnt, 0);
  EXPECT_EQ(h.c.addloc("w", 1, 2, 0, 0), 0);
  EXPECT_EQ(h.c.sy.cptr, 0);
  EXPECT_TRUE(reported(h, "TABLE OVERFLOW"));
  EXPECT_EQ(h.c.sy.locptr, 520);
  EXPECT_EQ(h.c.sy.numltf, 39);
  EXPECT_EQ(h.c.addloc("v38", 1, 2, 0, 0), 39 * 13) << "present names are still found";
}

// addlbl takes no argument: it reads the label's name from sc.ssname, which must be set before
// each call.
void set_ssname(Harness& h, const char* name) {
  snprintf(h.c.sc.ssname, sizeof h.c.sc.ssname, "%s", name);
}

// addlbl and getlabel draw on one counter, which is why "again" gets 3. Three addlbl calls and one
// getlabel leave nxtlab at 4.
TEST(GotoLabels, FirstAppearanceFixesTheNumber) {
  Harness h;
  set_ssname(h, "out");
  EXPECT_EQ(h.c.addlbl(), 1);
  EXPECT_EQ(h.c.getlabel(), 2);
  set_ssname(h, "again");
  EXPECT_EQ(h.c.addlbl(), 3);
  set_ssname(h, "out");
  EXPECT_EQ(h.c.addlbl(), 1) << "the existing label keeps its number";
  EXPECT_EQ(h.c.wr.nxtlab, 4) << "each use still takes a fresh number";
  // Labels live in the local table and are found with findloc, told from variables by their LABEL
  // kind.
  int16_t e = h.c.findloc("out");
  EXPECT_EQ(loc(h, e)[mz7::IDENT], mz7::LABEL);
  EXPECT_EQ(loc(h, e)[mz7::TYPE], mz7::UNK);
  EXPECT_EQ(Compiler::getint(loc(h, e) + mz7::SIZE), 0);
  EXPECT_EQ(h.c.er.errcnt, 0);
}

TEST(GotoLabels, NameOfALocalIsNotALabel) {
  Harness h;
  h.set_line("x");
  h.c.addloc("x", mz7::VARIABLE, mz7::CINT, -2, 0);
  set_ssname(h, "x");
  // The error is reported, yet the call still returns a value: -2, the same as the offset x was
  // entered with.
  EXPECT_EQ(h.c.addlbl(), -2);
  EXPECT_TRUE(reported(h, "NOT A LABEL"));
  EXPECT_EQ(h.c.wr.nxtlab, 1);
}

// When the table is full the label gets no entry, and addlbl must not fill in fields at entry 0.
// One error is reported, not two.
TEST(GotoLabels, FullLocalTableGivesLabelZero) {
  Harness h;
  h.set_line("x");
  char name[8];
  for (int i = 0; i < 39; ++i) {
    snprintf(name, sizeof name, "v%d", i);
    h.c.addloc(name, 1, 2, 0, 0);
  }
  set_ssname(h, "lab");
  EXPECT_EQ(h.c.addlbl(), 0);
  EXPECT_TRUE(reported(h, "TABLE OVERFLOW"));
  EXPECT_EQ(h.c.er.errcnt, 1);
  EXPECT_TRUE(all_zero(h.c.sy.l_sym_tab, SYMSIZE)) << "entry 0 stays blank";
}

}  // namespace

// The side index answers exactly as the table's own probe would: the entry,
// and the slots left in cptr and cptr2, for names that crowd neighbouring
// home slots, for absent names, for texts that are no plain name, and on
// to a full table.
TEST(GlobalTable, IndexAgreesWithTheProbe) {
  Harness h;
  h.set_line("x");
  auto same = [&](const std::string& name) {
    // The probe runs first and its cptr and cptr2 are saved, because findglb overwrites both.
    int16_t want = h.c.probe_glb(name.c_str());
    int16_t cptr = h.c.sy.cptr, cptr2 = h.c.sy.cptr2;
    EXPECT_EQ(h.c.findglb(name.c_str()), want) << name;
    EXPECT_EQ(h.c.sy.cptr, cptr) << name;
    EXPECT_EQ(h.c.sy.cptr2, cptr2) << name;
  };
  // Texts close to stored names: "f1+" begins with one, "f10000" continues one, and "a-b" is no
  // identifier.
  const char* odd[] = {"", "a-b", "f1+", "abcdefg", "f10000", "_", "Zz9_"};
  for (int i = 0; i < 300; ++i) {
    std::string name = "f" + std::to_string(i);
    same(name);
    h.c.er.errflg = h.c.er.errcnt = 0;  // past 255 names every add is an overflow
    h.c.addglb(name.c_str(), mz7::FUNCTION, mz7::CINT, 0, 1);
    // The latest five names are looked up again after each add, since a new entry must not hide
    // its neighbours.
    for (int j = i; j >= 0 && j > i - 5; --j) same("f" + std::to_string(j));
    same("g" + std::to_string(i));
    for (const char* o : odd) same(o);
    if (i == 40) h.c.addglb("", mz7::VARIABLE, mz7::CINT, 0, 0);  // leaves its slot free
  }
  // The last lookup was for "Zz9_", which is absent, and a miss in a full table leaves 0 here.
  EXPECT_EQ(h.c.sy.cptr2, 0) << "the table is full";
}

// The local table's side index answers as a walk through the table does:
// the first entry of the name below the free slot. Names are entered,
// given up by lowering the free slot and entered again, over and over, so
// that entries given up pile up in the index until it is rebuilt.
TEST(LocalTable, IndexAgreesWithTheWalk) {
  Harness h;
  h.set_line("x");
  // The walk starts at SYMSIZE to pass the blank entry 0 and stops before locptr, so entries given
  // up are not seen.
  auto walk = [&](const char* name) -> int16_t {
    for (int16_t p = SYMSIZE; p < h.c.sy.locptr; p += SYMSIZE)
      if (h.c.astreq(name, reinterpret_cast<const char*>(loc(h, p)), mz7::NAMEMAX)) return p;
    return 0;
  };
  const char* names[] = {"a", "b", "ab", "ba", "i", "n1", "n2", "abcdef", "zz_9", "q"};
  const char* odd[] = {"", "a-b", "abcdefg", "ab+"};
  // A fixed seed gives the same steps on every run, so the step number in a failure message can be
  // reproduced.
  unsigned seed = 7;
  for (int step = 0; step < 2000; ++step) {
    // Unsigned arithmetic wraps by definition. The choices below use bits from 8 up, because the
    // lowest bits of such a generator repeat after a few steps.
    seed = seed * 1103515245u + 12345u;
    const char* name = names[(seed >> 8) % 10];
    // About one step in four gives up one to three entries.
    if ((seed >> 20) % 4 == 0 && h.c.sy.locptr > SYMSIZE)
      h.c.sy.locptr = static_cast<int16_t>(h.c.sy.locptr - SYMSIZE * (1 + (seed >> 24) % 3));
    // Taking three entries from a locptr of 26 gives -13, which is raised to 13, the empty table.
    // Ten different names fill at most ten entries, so the table does not overflow here.
    if (h.c.sy.locptr < SYMSIZE) h.c.sy.locptr = SYMSIZE;
    h.c.addloc(name, mz7::VARIABLE, mz7::CINT, 0, 0);
    for (const char* n : names) ASSERT_EQ(h.c.findloc(n), walk(n)) << n << " at step " << step;
    for (const char* n : odd) ASSERT_EQ(h.c.findloc(n), walk(n)) << n << " at step " << step;
  }
}

// A block gives up its locals but keeps its labels, moved down the table:
// they are found where they went, and the locals no more.
TEST(LocalTable, LabelsOfAFinishedBlockAreFoundWhereTheyMoved) {
  // In the block x is at 13, a at 26, b at 39 and lab at 52. When it ends, lab moves down to 26,
  // right behind x, and locptr drops to 39.
  Harness h;
  h.src("{ int a; int b; lab: ; }\n");
  h.open_output();
  h.c.addloc("x", mz7::VARIABLE, mz7::CINT, -2, 0);
  h.c.statement();
  EXPECT_EQ(h.c.sy.locptr, 3 * SYMSIZE);
  EXPECT_EQ(h.c.findloc("lab"), 2 * SYMSIZE);
  EXPECT_EQ(h.c.findloc("x"), SYMSIZE);
  EXPECT_EQ(h.c.findloc("a"), 0);
  EXPECT_EQ(h.c.findloc("b"), 0);
  // The new b takes the entry that the old b had. The index must find it now, although the same
  // place was given up a moment before.
  EXPECT_EQ(h.c.addloc("b", mz7::VARIABLE, mz7::CINT, -4, 0), 3 * SYMSIZE);
  EXPECT_EQ(h.c.findloc("b"), 3 * SYMSIZE);
}

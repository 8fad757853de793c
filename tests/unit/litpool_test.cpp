// The literal pool: storing bytes and words up to the pool's limit, and
// writing the block as BYTE or DATA lines.
#include <vector>

#include "harness.h"

using mz7test::Harness;
using mz7test::ins;

namespace {

// The closing newline is part of the search, so msg must be the whole text of the report and not
// just its beginning.
bool reported(Harness& h, const std::string& msg) {
  return h.out().find("!! ERROR : " + msg + "\n") != std::string::npos;
}

// The limit is tested against the position before the store and not the one after it: a word at
// 4093 is accepted and leaves litptr at 4095, while a byte at 4094 is refused and litptr stays
// put.
TEST(LiteralStore, LimitAt4094) {
  struct {
    int16_t litptr;
    int siz;
    bool stored;
    int16_t after;
  } cases[] = {
      {0, 1, true, 1},         {0, 2, true, 2},         {4092, 2, true, 4094},
      {4093, 1, true, 4094},   {4093, 2, true, 4095},   {4094, 1, false, 4094},
      {4094, 2, false, 4094},  {4095, 1, false, 4095},  {4095, 2, false, 4095},
  };
  for (auto k : cases) {
    Harness h;
    h.set_line("s");
    h.c.lit.litptr = k.litptr;
    h.c.stolit(-77, k.siz);
    EXPECT_EQ(h.c.lit.litptr, k.after) << k.litptr << "+" << k.siz;
    EXPECT_EQ(reported(h, "TABLE OVERFLOW"), !k.stored) << k.litptr << "+" << k.siz;
    if (k.stored) {
      EXPECT_EQ(h.c.lit.lit_pool[k.litptr], -77);
    }
  }
}

TEST(LiteralStore, EachAttemptOnAFullPoolReports) {
  Harness h;
  h.set_line("s");
  h.c.lit.litptr = 4093;
  h.c.stolit(1, 2);
  EXPECT_EQ(h.c.er.errcnt, 0);
  for (int i = 0; i < 3; ++i) {
    // errflg goes back to 0 so that each attempt starts from the same error state; the count of 3
    // below is one report per attempt.
    h.c.er.errflg = 0;
    h.c.stolit('x', 1);
  }
  EXPECT_EQ(h.c.er.errcnt, 3);
  EXPECT_EQ(h.c.lit.litptr, 4095);
}

TEST(LiteralStore, WordTakesTwoCellsAndWritesTheFirst) {
  Harness h;
  // A marker in the second cell of the coming word: stolit(0x1234, 2) moves litptr from 0 to 2 but
  // must leave this 77 alone.
  h.c.lit.lit_pool[1] = 77;
  h.c.stolit(0x1234, 2);
  h.c.stolit(5, 1);
  EXPECT_EQ(h.c.lit.lit_pool[0], 0x1234);
  EXPECT_EQ(h.c.lit.lit_pool[1], 77);
  EXPECT_EQ(h.c.lit.lit_pool[2], 5);
  EXPECT_EQ(h.c.lit.litptr, 3);
  EXPECT_EQ(h.c.getlit(0, 2), 0x1234);
  EXPECT_EQ(h.c.getlit(2, 1), 5);
}

std::string values(const std::vector<int>& v) {
  std::string s;
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s;
}

TEST(LiteralDump, LinesOfTwelveBytesOrEightWords) {
  struct {
    int typ;
    int count;
    std::vector<size_t> per_line;
  } cases[] = {
      {1, 0, {}},       {1, 1, {1}},        {1, 12, {12}},     {1, 13, {12, 1}},
      {1, 24, {12, 12}}, {1, 30, {12, 12, 6}}, {2, 0, {}},     {2, 1, {1}},
      {2, 8, {8}},      {2, 9, {8, 1}},     {2, 17, {8, 8, 1}},
  };
  for (auto& k : cases) {
    Harness h;
    std::vector<int> all;
    for (int i = 0; i < k.count; ++i) {
      // For i = 0 to 5 the values are 1, 2, -3, 4, 5, -6, so signs are covered and a lost or
      // swapped value shows.
      int v = (i % 3 == 2) ? -(i + 1) : i + 1;  // every third value negative
      all.push_back(v);
      h.c.stolit(static_cast<int16_t>(v), k.typ);
    }
    h.c.dumplits(k.typ);
    std::string want;
    size_t at = 0;
    for (size_t n : k.per_line) {
      // Cuts the same values into the expected lines: 13 bytes with per_line {12, 1} give items 0
      // to 11, then item 12 alone. The counts in per_line must add up to count.
      std::vector<int> part(all.begin() + at, all.begin() + at + n);
      want += ins(k.typ == 1 ? "BYTE" : "DATA", values(part));
      at += n;
    }
    EXPECT_EQ(h.out(), want) << "typ " << k.typ << " count " << k.count;
    // litptr counts cells and not values: nine words leave it at 18.
    EXPECT_EQ(h.c.lit.litptr, k.count * k.typ) << "the pool is not reset";
  }
}

TEST(LiteralDump, ExactText) {
  Harness h;
  for (int v : {104, 105, 0}) h.c.stolit(static_cast<int16_t>(v), 1);
  // The label is printed without a line feed, so the first BYTE line continues on the label's own
  // line.
  h.c.printlabel(7);
  h.c.dumplits(1);
  // dumplits leaves the pool filled, so it is emptied by hand here; otherwise the three bytes
  // would still be there when the words are dumped.
  h.c.lit.litptr = 0;
  for (int v : {-1, 32767, -32768}) h.c.stolit(static_cast<int16_t>(v), 2);
  h.c.dumplits(2);
  EXPECT_EQ(h.out(),
            "C$7    BYTE    104,105,0\n"
            "       DATA    -1,32767,32768\n");
}

TEST(LiteralPool, UnknownSizeEndsTheRun) {
  Harness h;
  h.set_line("s");
  // The call does not return normally, so status_of runs it and hands back the exit status; the
  // second case gets a harness of its own.
  EXPECT_EQ(Harness::status_of([&] { h.c.putlit(1, 0, 3); }), 1);
  EXPECT_TRUE(reported(h, "putlit: Unknown size \"3\"!")) << h.out();
  Harness g;
  g.set_line("s");
  EXPECT_EQ(Harness::status_of([&] { g.c.getlit(0, 0); }), 1);
  EXPECT_TRUE(reported(g, "getlit: Unknown type \"0\"!")) << g.out();
}

}  // namespace

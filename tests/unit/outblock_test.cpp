// The output file's two blocks: one filled while the other is written on
// the writer's thread. The file gets every byte in order, flush() leaves
// nothing in flight, and a write that fails on the thread is reported by a
// later hand-over or at the latest by detach().
#include <gtest/gtest.h>

#include <string>

#include "host/outblock.h"
#include "test_support.h"

namespace {

constexpr int16_t UNIT = 3;

// Puts n characters of a pattern through the block, as the writer does;
// false as soon as a hand-over reports a failure.
bool put_many(mz7::OutBlock& b, size_t n, std::string& expected) {
  bool ok = true;
  for (size_t i = 0; i < n; ++i) {
    int c = 'a' + static_cast<int>(i * 7 % 26);
    expected += static_cast<char>(c);
    if (!b.put(UNIT, c)) {
      ok = b.spill() && ok;
      EXPECT_TRUE(b.put(UNIT, c));
    }
  }
  return ok;
}

TEST(OutBlock, ManyBlocksArriveInOrder) {
  for (size_t n : {size_t{10}, mz7::OutBlock::SIZE, 5 * mz7::OutBlock::SIZE + 123}) {
    SCOPED_TRACE(n);
    mz7test::MemoryFile file;
    FILE* f = file.open("w");
    mz7::OutBlock b;
    b.attach(UNIT, f);
    std::string expected;
    EXPECT_TRUE(put_many(b, n, expected));
    EXPECT_TRUE(b.detach());
    EXPECT_EQ(file.data, expected);
    fclose(f);
  }
}

// An include of the output being written reads it at once: what flush()
// returns from must all be in the file.
TEST(OutBlock, FlushLeavesNothingInFlight) {
  mz7test::MemoryFile file;
  FILE* f = file.open("w");
  mz7::OutBlock b;
  b.attach(UNIT, f);
  std::string expected;
  put_many(b, 3 * mz7::OutBlock::SIZE + 5, expected);
  EXPECT_TRUE(b.flush());
  EXPECT_EQ(file.data, expected);
  put_many(b, 2 * mz7::OutBlock::SIZE, expected);
  EXPECT_TRUE(b.detach());
  EXPECT_EQ(file.data, expected);
  fclose(f);
}

// A disk that fills up in the third block (the second one written on the
// thread), and one that is full from the start: the failure is reported,
// and a unit attached afterwards starts clean.
TEST(OutBlock, FailureOnTheThreadIsReported) {
  for (size_t room : {2 * mz7::OutBlock::SIZE + 100, size_t{0}}) {
    SCOPED_TRACE(room);
    mz7test::MemoryFile file;
    file.room = room;
    FILE* f = file.open("w");
    mz7::OutBlock b;
    b.attach(UNIT, f);
    std::string expected;
    bool handed = put_many(b, 6 * mz7::OutBlock::SIZE, expected);
    bool detached = b.detach();
    EXPECT_FALSE(handed && detached);
    EXPECT_LE(file.data.size(), room);
    fclose(f);

    mz7test::MemoryFile next;
    FILE* g = next.open("w");
    b.attach(UNIT, g);
    expected.clear();
    EXPECT_TRUE(put_many(b, 3 * mz7::OutBlock::SIZE, expected));
    EXPECT_TRUE(b.detach());
    EXPECT_EQ(next.data, expected);
    fclose(g);
  }
}

}  // namespace

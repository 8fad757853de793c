// Dependency files: the names make reads, the rule's text and where the
// file goes.
#include <gtest/gtest.h>

#include "driver/depfile.h"

namespace {

// A space or # gets a backslash in front, while $ is doubled, as make expects.
TEST(DepFile, NamesAreEscapedForMake) {
  EXPECT_EQ(mz7::make_escape("plain.h"), "plain.h");
  EXPECT_EQ(mz7::make_escape("my dir/a b.h"), "my\\ dir/a\\ b.h");
  EXPECT_EQ(mz7::make_escape("cost$.h"), "cost$$.h");
  EXPECT_EQ(mz7::make_escape("no#1.h"), "no\\#1.h");
}

TEST(DepFile, RuleWithAndWithoutPhonyTargets) {
  EXPECT_EQ(mz7::dependency_text({"prog.asm"}, {"prog.c", "inc/util.h", "a b.h"}, false),
            "prog.asm: \\\n prog.c \\\n inc/util.h \\\n a\\ b.h\n");
  EXPECT_EQ(mz7::dependency_text({"x.asm", "all"}, {"x.c", "u.h"}, true), "x.asm all: \\\n x.c \\\n u.h\n\nu.h:\n");
  EXPECT_EQ(mz7::dependency_text({"s.asm"}, {}, true), "s.asm:\n");
}

// The suffix of the output name is replaced by .d. A dot in a directory name is no suffix, so
// dir.x/out gives dir.x/out.d. Output "-" falls back to the source name without its directory, and
// an explicit file wins over both.
TEST(DepFile, FileName) {
  mz7::DepOptions d;
  const struct {
    const char* source;
    const char* output;
    const char* file;
  } cases[] = {
      {"prog.c", "prog.asm", "prog.d"},   {"src/prog.c", "out/prog.s", "out/prog.d"},
      {"prog.c", "noext", "noext.d"},     {"prog.c", "dir.x/out", "dir.x/out.d"},
      {"src/prog.c", "-", "prog.d"},      {"-", "-", "stdin.d"},
  };
  for (const auto& c : cases) EXPECT_EQ(mz7::dependency_file(d, c.source, c.output), c.file) << c.output;
  d.file = "deps/all.d";
  EXPECT_EQ(mz7::dependency_file(d, "prog.c", "prog.asm"), "deps/all.d");
}

}  // namespace

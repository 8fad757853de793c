// Rows of the symbol listings: fields at their columns for every identity
// and type, numbers of every width and sign, written the same whether the
// row is formed in the output's block or written to standard output.
#include <array>

#include "harness.h"

using mz7test::Harness;

namespace {

struct RowCase {
  const char* name;
  int ident;
  int type;
  int16_t offset;
  int16_t size;
  const char* row;
};

std::array<unsigned char, mz7::SYMSIZE> entry(const RowCase& k) {
  std::array<unsigned char, mz7::SYMSIZE> e{};
  strncpy(reinterpret_cast<char*>(e.data()), k.name, mz7::NAMEMAX);
  e[mz7::IDENT] = static_cast<unsigned char>(k.ident);
  e[mz7::TYPE] = static_cast<unsigned char>(k.type);
  mz7::Compiler::putint(k.offset, e.data() + mz7::OFFSET);
  mz7::Compiler::putint(k.size, e.data() + mz7::SIZE);
  return e;
}

TEST(Listings, RowFieldsInBlockAndOnStandardOutput) {
  const RowCase cases[] = {
      {"count", mz7::VARIABLE, mz7::CINT, -4, 2, "    count    Variable   Int    -4       2"},
      {"buffer", mz7::ARRAY, mz7::CCHAR, 12345, 0x1F0, "    buffer   Array      Char   12345   1F0"},
      {"p", mz7::POINTER, mz7::CINT, -32768, -1, "    p        Pointer    Int    32768   FFFF"},
      {"q", mz7::VARIABLE, mz7::CINT, -32767, 0, "    q        Variable   Int    -32767   0"},
      {"main", mz7::FUNCTION, mz7::CINT, 0, 0, "    main     Function"},
      {"odd", 9, 7, 5, 16, "    odd            5       10"},
  };
  for (const RowCase& k : cases) {
    auto e = entry(k);
    Harness console;
    console.c.dumprow(e.data(), false);
    EXPECT_EQ(console.out(), std::string(k.row) + "\n") << k.name;
    Harness file;
    file.c.host.flush_lines = false;
    file.open_output();
    file.c.dumprow(e.data(), true);
    EXPECT_EQ(file.c.wr.outcol, 1) << k.name;
    file.c.tifclose(file.c.wr.output);
    EXPECT_EQ(file.written(), "*" + std::string(k.row) + "\n") << k.name;
  }
}

}  // namespace

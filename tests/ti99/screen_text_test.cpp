// The screen as text in each mode, and the modes that give none.
#include "harness.h"
#include "sim/ti99/screen_text.h"

namespace mz7::sim::ti99::test {
namespace {

TEST(ScreenText, RowsOfTheNameTableInTextAndGraphicsModes) {
  struct Case {
    uint8_t reg0, reg1;
    int columns;
  };
  // Bit >10 of register 1 selects text mode with 40 columns; without it the row has 32.
  for (Case c : {Case{0, 0xF0, 40}, Case{0, 0xE0, 32}}) {
    Vdp v;
    v.reg[0] = c.reg0;
    v.reg[1] = c.reg1;
    v.reg[2] = 0x02;  // name table at >0800
    v.vram.fill(' ');
    std::string hi = "HI \x01\x7F~";
    for (size_t i = 0; i < hi.size(); ++i) v.vram[0x800 + i] = uint8_t(hi[i]);
    // With 40 columns this is cell 959, with 32 it is cell 767.
    v.vram[size_t(0x800 + c.columns * 23 + c.columns - 1)] = 'Z';  // the last cell
    v.vram[size_t(0x800 + c.columns)] = 'X';                       // row 1, column 0
    std::string text, why;
    ASSERT_TRUE(screen_text(v, text, why));
    // Trailing spaces are dropped but leading ones stay: rows 2 to 22 shrink to 21 bare newlines,
    // while the last row keeps columns - 1 spaces before the Z. Codes >01 and >7F become dots.
    std::string want = "HI ..~\nX\n" + std::string(21, '\n') + std::string(size_t(c.columns - 1), ' ') + "Z\n";
    EXPECT_EQ(text, want) << c.columns;
  }
}

TEST(ScreenText, NoneWhenOffOrInAModeNotModelled) {
  struct Case {
    uint8_t reg0, reg1;
    const char* why;
  };
  // >B0 lacks the display bit >40 although it selects text mode, so being off is what gets
  // reported.
  const Case cases[] = {
      {0, 0xB0, "the display is off"},
      {0x02, 0xE0, "the screen is in a mode that is not modelled (bitmap or multicolour)"},
      {0, 0xE8, "the screen is in a mode that is not modelled (bitmap or multicolour)"},
  };
  for (const Case& c : cases) {
    Vdp v;
    v.reg[0] = c.reg0;
    v.reg[1] = c.reg1;
    std::string text, why;
    EXPECT_FALSE(screen_text(v, text, why));
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(text, "");
  }
}

}  // namespace
}  // namespace mz7::sim::ti99::test

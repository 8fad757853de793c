// The picture: text mode and graphics mode I cells to known pixels, the
// backdrop, and the sprite rules (edges, early clock, sizes, four a row,
// priority) with the status flags they set.
#include "harness.h"
#include "sim/ti99/render.h"

namespace mz7::sim::ti99::test {
namespace {

// A VDP in graphics mode I: names at >0000, colours at >0380, patterns at
// >0800, sprite attributes at >0300, sprite patterns at >0000... (>1000).
Vdp graphics1(uint8_t reg1 = 0xE0) {
  Vdp v;
  v.reg = {0x00, reg1, 0x00, 0x0E, 0x01, 0x06, 0x02, 0x04};  // backdrop 4
  v.vram[0x300] = sprite_list_end;
  return v;
}

void sprite(Vdp& v, int n, uint8_t y, uint8_t x, uint8_t pattern, uint8_t colour) {
  uint16_t e = uint16_t(0x300 + 4 * n);
  v.vram[e] = y;
  v.vram[e + 1] = x;
  v.vram[e + 2] = pattern;
  v.vram[e + 3] = colour;
  v.vram[e + 4] = sprite_list_end;
}

// A solid 8x8 sprite pattern number p (at >1000).
void solid_pattern(Vdp& v, uint8_t p) {
  for (int i = 0; i < 8; ++i) v.vram[size_t(0x1000 + p * 8 + i)] = 0xFF;
}

std::string row_of(const Picture& p, int y, int x0, int n) {
  std::string s;
  for (int x = x0; x < x0 + n; ++x) s += "0123456789ABCDEF"[p.at(x, y)];
  return s;
}

TEST(Render, TextModeCellsAreSixPixelsWideAndCentred) {
  Vdp v;
  v.reg = {0x00, 0xF0, 0x00, 0x00, 0x01, 0x00, 0x00, 0xF4};  // white on dark blue
  v.vram[0] = 'A';
  v.vram[0x800 + 'A' * 8] = 0b10101100;  // the last two bits are not shown
  v.vram[1] = 'A';
  Picture p = render(v);
  EXPECT_EQ(row_of(p, 0, 0, 22), "44444444" "F4F4FF" "F4F4FF" "44");
  EXPECT_EQ(row_of(p, 1, 8, 6), "444444");
  EXPECT_EQ(row_of(p, 0, 248, 8), "44444444");  // the right margin
}

TEST(Render, GraphicsModeColoursAndTheBackdrop) {
  Vdp v = graphics1();
  v.vram[0] = 8;          // pattern 8: colour byte 1
  v.vram[1] = 0;          // pattern 0: colour byte 0
  v.vram[0x800 + 8 * 8] = 0xF0;
  v.vram[0x800 + 0] = 0x81;
  v.vram[0x380 + 1] = 0x6D;  // dark red on magenta
  v.vram[0x380 + 0] = 0x0F;  // transparent on white: the backdrop shows
  Picture p = render(v);
  EXPECT_EQ(row_of(p, 0, 0, 16), "6666DDDD" "4FFFFFF4");
  EXPECT_EQ(row_of(p, 1, 0, 8), "DDDDDDDD");
  v.reg[7] = 0x00;  // a backdrop of 0 is black like colour 1
  EXPECT_EQ(to_rgb(render(v))[8 * 3], 0);
  v.reg[1] = 0xA0;  // display off: all backdrop
  EXPECT_EQ(row_of(render(v), 0, 0, 4), "0000");
}

TEST(Render, SpritesAtTheEdgesAndTheEarlyClock) {
  Vdp v = graphics1();
  solid_pattern(v, 1);
  sprite(v, 0, 0xFF, 252, 1, 0x08);  // first row 0, cut at the right edge
  sprite(v, 1, 187, 0, 1, 0x82);     // early clock: 32 pixels left, so not seen
  sprite(v, 2, 187, 36, 1, 0x83);    // early clock: at x 4, rows 188..191 only
  sprite(v, 3, 0xF9, 100, 1, 0x09);  // Y >F9: first row -6, rows 0 and 1 show
  Picture p = render(v);
  EXPECT_EQ(row_of(p, 0, 250, 6), "448888");
  EXPECT_EQ(row_of(p, 7, 250, 6), "448888");
  EXPECT_EQ(row_of(p, 8, 250, 6), "444444");
  EXPECT_EQ(row_of(p, 187, 0, 14), "44444444444444");
  EXPECT_EQ(row_of(p, 188, 0, 14), "44443333333344");
  EXPECT_EQ(row_of(p, 191, 0, 14), "44443333333344");
  EXPECT_EQ(row_of(p, 1, 99, 10), "4999999994");
  EXPECT_EQ(row_of(p, 2, 99, 10), "4444444444");
}

TEST(Render, SpriteSizesMagnificationAndQuadrantOrder) {
  Vdp v = graphics1(0xE3);  // 16x16, magnified
  // Patterns 4..7: top-left, bottom-left, top-right, bottom-right, each a
  // single pixel in its corner row.
  v.vram[0x1000 + 4 * 8] = 0x80;      // top-left: its top row, left pixel
  v.vram[0x1000 + 5 * 8 + 7] = 0x01;  // bottom-left: bottom row, right pixel
  v.vram[0x1000 + 6 * 8] = 0x01;      // top-right: top row, right pixel
  v.vram[0x1000 + 7 * 8 + 7] = 0x80;  // bottom-right: bottom row, left pixel
  sprite(v, 0, 9, 20, 7, 0x0A);       // pattern 7 & >FC = 4
  Picture p = render(v);
  // First row 10; pixels doubled: 32 x 32 from x 20.
  std::string top = "AA" + std::string(28, '4') + "AA";  // top-left's first pixel, top-right's last
  EXPECT_EQ(row_of(p, 10, 20, 32), top);
  EXPECT_EQ(row_of(p, 11, 20, 32), top);
  EXPECT_EQ(row_of(p, 12, 20, 32), std::string(32, '4'));
  // Bottom-left's last pixel (x 34, 35), then bottom-right's first (x 36, 37).
  EXPECT_EQ(row_of(p, 40, 32, 8), "44AAAA44");
  EXPECT_EQ(row_of(p, 41, 32, 8), "44AAAA44");
  EXPECT_EQ(row_of(p, 42, 20, 32), std::string(32, '4'));
}

TEST(Render, FourSpritesARowTheFifthFlagAndPriority) {
  Vdp v = graphics1();
  solid_pattern(v, 1);
  for (int n = 0; n < 5; ++n) sprite(v, n, 49, uint8_t(10 * n), 1, uint8_t(8 + n));
  sprite(v, 5, 59, 0, 1, 0x0F);  // overlaps sprite 6, which is behind it
  sprite(v, 6, 59, 4, 1, 0x0E);
  Picture p = render(v);
  // The fifth (colour C, at x 40) is not drawn.
  EXPECT_EQ(row_of(p, 50, 0, 50), "88888888" "44" "99999999" "44" "AAAAAAAA" "44" "BBBBBBBB" "44" "4444444444");
  EXPECT_EQ(row_of(p, 58, 0, 10), "4444444444");
  EXPECT_EQ(row_of(p, 60, 0, 14), "FFFFFFFFEEEE44");
  v.sync(frame_cycles);
  EXPECT_EQ(v.status & (VS_FRAME | VS_FIFTH | VS_COINCIDENCE), VS_FRAME | VS_FIFTH | VS_COINCIDENCE);
  EXPECT_EQ(v.status & VS_FIFTH_NUMBER, 4);
}

TEST(Render, NoFifthSpriteGivesTheLastNumberAndNoCoincidenceApart) {
  Vdp v = graphics1();
  solid_pattern(v, 1);
  sprite(v, 0, 10, 0, 1, 2);
  sprite(v, 1, 10, 100, 1, 2);
  v.sync(frame_cycles);
  EXPECT_EQ(v.status, VS_FRAME | 2);  // the list ended at entry 2
  v.reg[1] = 0xF0;                    // text mode shows no sprites
  Picture p = render(v);
  EXPECT_EQ(p.at(100, 11), 4);
}

}  // namespace
}  // namespace mz7::sim::ti99::test

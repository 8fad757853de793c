// Hostile input never crashes the machine or reads out of bounds (the
// sanitizer build runs these): random bytes as cartridges, E/A 5 files and
// programs, random code run over the ports and the CRU, and random video
// RAM and registers pictured in every mode.
#include <random>

#include "harness.h"
#include "sim/ti99/render.h"
#include "sim/ti99/screen_text.h"
#include "sim/ti99/screenshot.h"

namespace mz7::sim::ti99::test {
namespace {

std::string random_bytes(std::mt19937& rng, size_t n) {
  std::string s(n, '\0');
  for (char& ch : s) ch = char(rng() & 0xFF);
  return s;
}

TEST(HostileInput, RandomFilesAreLoadedOrRefused) {
  std::mt19937 rng(99);
  for (int i = 0; i < 300; ++i) {
    size_t n = rng() % 3 == 0 ? rng() % 32 : rng() % 20000;
    std::string bytes = random_bytes(rng, n);
    if (n > 8 && rng() % 2) bytes[0] = char(0xAA);  // past the first check
    auto m = make_machine();
    if (m->load_cart(bytes).empty()) m->run(2000);
    std::string e = random_bytes(rng, n % 9000);
    FileReader reader = [&e](const std::string&, size_t, std::string& out, std::string&) {
      out = e;
      return true;
    };
    if (m->load_ea5("F", reader).empty()) m->run(2000);
  }
}

TEST(HostileInput, RandomCodeOverPortsAndCru) {
  std::mt19937 rng(4);
  for (int i = 0; i < 100; ++i) {
    auto img = std::make_unique<Image>();
    img->low = img->entry = 0xA000;
    img->size = 0x6000;
    for (uint32_t a = 0; a < img->size; ++a) img->memory[0xA000 + a] = uint8_t(rng());
    // Point some words at the ports, the mirrors and the ROM.
    for (int k = 0; k < 200; ++k) {
      uint16_t at = uint16_t(0xA000 + (rng() % 0x3000) * 2);
      const uint16_t targets[] = {0x8800, 0x8802, 0x8C00, 0x8C02, 0x8000, 0x9800, 0x0000, 0x6000, 0x0024};
      uint16_t t = targets[rng() % 9];
      img->memory[at] = uint8_t(t >> 8);
      img->memory[at + 1] = uint8_t(t);
    }
    auto m = make_machine();
    ASSERT_EQ(m->load_image(*img), "");
    StringKeys keys(random_bytes(rng, 20));
    m->set_keys(&keys);
    m->run(20000);
    std::string text, why;
    screen_text(m->vdp(), text, why);
    Picture p = render(m->vdp());
    EXPECT_EQ(p.colour.size(), 256u * 192u);
  }
}

TEST(HostileInput, RandomVideoStateInEveryMode) {
  std::mt19937 rng(7);
  for (int i = 0; i < 100; ++i) {
    Vdp v;
    for (uint8_t& b : v.vram) b = uint8_t(rng());
    for (uint8_t& r : v.reg) r = uint8_t(rng());
    v.reg[1] = uint8_t(0x40 | (v.reg[1] & ~0x18) | (i % 3 == 0 ? 0x10 : 0));
    Picture p = render(v);
    std::vector<uint8_t> png;
    std::string error;
    EXPECT_TRUE(encode_png(p, png, error)) << error;
    v.sync(frame_cycles * uint64_t(i + 1));
  }
}

}  // namespace
}  // namespace mz7::sim::ti99::test

// The loaders: E/A 5 sets of one and three files, cartridges of one and two
// banks, their start state, and each kind of bad file.
#include <map>

#include "harness.h"

namespace mz7::sim::ti99::test {
namespace {

using Files = std::map<std::string, std::string>;

// The reader holds a reference to the map, so the map must outlive it. The error text set here is
// what the loader puts after the colon in its own message.
FileReader reader_of(const Files& files) {
  return [&files](const std::string& path, size_t, std::string& bytes, std::string& error) {
    auto it = files.find(path);
    if (it == files.end()) {
      error = "No such file or directory";
      return false;
    }
    bytes = it->second;
    return true;
  };
}

// High byte first, as the TMS9900 stores words: >A000 becomes the bytes >A0 and >00.
std::string word(uint16_t w) { return {char(w >> 8), char(w & 0xFF)}; }

// The bytes that assembly text gives at an origin.
std::string code(const std::string& text, uint16_t origin) {
  // Image memory is indexed by machine address, so the bytes start at low and not at 0. They are
  // copied into the string before img is freed. The origin must match the final load address, or
  // labels in the code would point elsewhere.
  auto img = assemble(text, origin);
  return std::string(reinterpret_cast<const char*>(&img->memory[img->low]), img->size);
}

// The length word counts the six header bytes too: a body of 4 bytes gives 10.
std::string ea5_file(uint16_t flag, uint16_t at, const std::string& body) {
  return word(flag) + word(uint16_t(body.size() + 6)) + word(at) + body;
}

TEST(Loaders, Ea5SingleFileStartsAtItsLoadAddress) {
  Files f = {{"dir/PROG", ea5_file(0, 0xA000, code("        LWPI >8300\n        LI   R1,5\n" + exit_with("R1"), 0xA000))}};
  auto m = make_machine();
  ASSERT_EQ(m->load_ea5("dir/PROG", reader_of(f)), "");
  // The start state is checked before run(), because the program's own LWPI replaces the workspace
  // pointer.
  EXPECT_EQ(m->cpu().pc, 0xA000);
  EXPECT_EQ(m->cpu().wp, 0x83E0);
  EXPECT_EQ(m->cpu().st, 0);
  EXPECT_EQ(m->run(1000), Stop::Exited);
  EXPECT_EQ(m->status(), 5);
}

TEST(Loaders, Ea5ThreeFilesNamedByTheLastCharacter) {
  // A flag of >FFFF asks for another file and 0 ends the set, so the names go from PROG to PROH to
  // PROI. The program adds 40 and 2; had PROJ been loaded over >B000, the status would be 1040
  // instead of 42.
  Files f = {
      {"PROG", ea5_file(0xFFFF, 0xA000,
                        code("        LWPI >8300\n        MOV  @>2000,R1\n        A    @>B000,R1\n" + exit_with("R1"),
                             0xA000))},
      {"PROH", ea5_file(0xFFFF, 0x2000, word(40))},
      {"PROI", ea5_file(0x0000, 0xB000, word(2))},
      {"PROJ", ea5_file(0x0000, 0xB000, word(1000))},  // not read: PROI was the last
  };
  auto m = make_machine();
  ASSERT_EQ(m->load_ea5("PROG", reader_of(f)), "");
  EXPECT_EQ(m->run(1000), Stop::Exited);
  EXPECT_EQ(m->status(), 42);
}

// The header fills 16 bytes, with the program list pointer at offset 6. The list entry at >10
// holds a zero link, the start address, the name length and the name. Padding to >20 puts the body
// at >6020, so a name may have at most 11 characters.
std::string cartridge(uint16_t start, const std::string& body, const std::string& name = "TEST") {
  std::string rom = std::string(1, char(0xAA)) + char(1) + char(1) + char(0);
  rom += word(0) + word(0x6010) + word(0) + word(0) + word(0) + word(0);  // lists; list at >6010
  rom += word(0) + word(start) + char(name.size()) + name;
  rom.resize(0x20, '\0');
  return rom + body;
}

TEST(Loaders, CartridgeStartsAtItsFirstProgramWithTheGplWorkspace) {
  // This image is far shorter than 8 KB and still loads: the whole-bank rule applies to images
  // longer than one bank.
  std::string rom = cartridge(0x6020, code("        LWPI >8300\n        LI   R1,9\n" + exit_with("R1"), 0x6020));
  auto m = make_machine();
  ASSERT_EQ(m->load_cart(rom), "");
  EXPECT_EQ(m->cpu().pc, 0x6020);
  EXPECT_EQ(m->cpu().wp, 0x83E0);
  EXPECT_EQ(m->run(1000), Stop::Exited);
  EXPECT_EQ(m->status(), 9);
}

TEST(Loaders, CartridgeBanksAreSelectedByAWriteAndRomIgnoresStores) {
  // Bank 0 stores into its own ROM (ignored), then selects bank 1 and goes
  // on at the next address, where bank 1 has other code.
  std::string bank0 = cartridge(0x6020, code(R"(
        LWPI >8300
        LI   R1,7
        MOV  R1,@>6100      ; ROM: no effect
        MOV  @>6100,R2
        CLR  @>6002         ; select bank 1
        NOP
)", 0x6020));
  // Padding to a full 8 KB makes bank 1 begin on a bank boundary, and leaves zeros at >6100 for
  // the program to read back.
  bank0.resize(0x2000, '\0');
  std::string bank1(0x2000, '\0');
  // Five instructions of four bytes each follow >6020, so the fetch after the CLR is at >6034. By
  // then bank 1 is selected, and the NOP at that address in bank 0 is not run.
  std::string tail = code("        A    R2,R1\n" + exit_with("R1"), 0x6034);
  bank1.replace(0x34, tail.size(), tail);
  auto m = make_machine();
  ASSERT_EQ(m->load_cart(bank0 + bank1), "");
  EXPECT_EQ(m->run(1000), Stop::Exited) << m->message();
  // If the store to >6100 had taken effect, R2 would hold 7 and the status would be 14.
  EXPECT_EQ(m->status(), 7);  // R2 read 0 from ROM
}

TEST(Loaders, BadFilesAreRefusedWithAMessage) {
  std::string good_body = code("        NOP\n", 0xA000);
  struct Case {
    const char* what;
    Files files;
    const char* message;
  };
  // Each file breaks one rule. The truncated one has 6 + 2 = 8 bytes against a claimed 100, a
  // length word of 4 is less than the header itself, and four bytes at >83FE reach >8401, two
  // bytes into the ports. The three-byte string needs its explicit length because it contains a
  // zero.
  const Case cases[] = {
      {"missing", {}, "cannot read 'P': No such file or directory"},
      {"short header", {{"P", std::string("\xFF\xFF\x00", 3)}}, "'P' is truncated: 3 bytes, shorter than the 6-byte header"},
      {"truncated", {{"P", word(0) + word(100) + word(0xA000) + "ab"}},
       "'P' is truncated: its header says 100 bytes, the file has 8"},
      {"too long", {{"P", ea5_file(0, 0xA000, std::string(8190, 'x'))}}, "'P' is too long for an E/A 5 file"},
      {"length word", {{"P", word(0) + word(4) + word(0xA000) + "ab"}}, "'P' has a bad length word 4"},
      {"flag word", {{"P", ea5_file(0x1234, 0xA000, good_body)}}, "'P' has a bad flag word >1234"},
      {"over the ports", {{"P", ea5_file(0, 0x83FE, "abcd")}},
       "'P' loads at >83FE->8401, which touches the memory-mapped ports (>8400->9FFF) at >8400"},
      {"into cartridge ROM", {{"P", ea5_file(0, 0x7000, good_body)}}, "touches cartridge ROM space"},
      {"past the end", {{"P", ea5_file(0, 0xFFFE, "abcd")}}, "runs past the end of memory"},
      {"missing next", {{"P", ea5_file(0xFFFF, 0xA000, good_body)}},
       "cannot read 'Q', the next file of the E/A 5 set: No such file or directory"},
  };
  for (const Case& c : cases) {
    auto m = make_machine();
    std::string why = m->load_ea5("P", reader_of(c.files));
    // A successful load returns an empty string, in which no message can be found, so a bad file
    // that is accepted fails here too.
    EXPECT_NE(why.find(c.message), std::string::npos) << c.what << ": " << why;
  }
}

TEST(Loaders, BadCartridgesAreRefusedWithAMessage) {
  std::string body = code("        NOP\n", 0x6020);
  std::string no_list = cartridge(0x6020, body);
  no_list[6] = no_list[7] = 0;
  std::string list_outside = cartridge(0x6020, body);
  // Changing the high byte moves the list pointer from >6010 to >7F10, still inside the cartridge
  // space but beyond the end of this short image.
  list_outside[6] = char(0x7F);
  struct Case {
    std::string rom;
    const char* message;
  };
  // The ten >AA bytes pass the first-byte test, leaving only their length to refuse. The last
  // image is 64 banks plus 34 bytes, so it is not a whole number of banks either; the length limit
  // has to be checked first for its message to appear.
  const Case cases[] = {
      {std::string(10, char(0xAA)), "the cartridge is truncated: 10 bytes, shorter than its 16-byte header"},
      {"\x55" + cartridge(0x6020, body).substr(1), "not a cartridge: its first byte is not >AA"},
      {no_list, "the cartridge has no program list"},
      {list_outside, "the cartridge's program list at >7F10 lies outside the image"},
      {cartridge(0xA000, body), "the cartridge's start address >A000 is outside >6000->7FFF"},
      {cartridge(0x7000, body), "the cartridge's start address >7000 lies past the end of the image"},
      {cartridge(0x6020, body) + std::string(0x2000, '\0'), "are not a whole number of 8 KB banks"},
      {cartridge(0x6020, body) + std::string(0x2000 * 64, '\0'), "the cartridge is too long"},
  };
  for (const Case& c : cases) {
    auto m = make_machine();
    std::string why = m->load_cart(c.rom);
    EXPECT_NE(why.find(c.message), std::string::npos) << why;
  }
}

}  // namespace
}  // namespace mz7::sim::ti99::test

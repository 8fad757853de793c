// The TI-99/4A file formats, field by field, against bytes written out by
// hand from the machine's documentation: a one-sector program as E/A 5 and
// TIFILES files, a disk holding it, a cartridge and its .rpk. Then the
// limits of each format and the project's readers on damaged input.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "asm/asm.h"
#include "files/cartridge.h"
#include "files/disk.h"
#include "files/ea5_source.h"
#include "files/ea5.h"
#include "files/names.h"
#include "files/request.h"
#include "files/rpk.h"
#include "files/tifiles.h"

namespace {

using namespace mz7::files;

// Bytes from a string of hex pairs; blanks are ignored.
Bytes hex(const std::string& s) {
  Bytes b;
  std::string digits;
  for (char c : s)
    if (c != ' ' && c != '\n') digits += c;
  for (size_t i = 0; i + 1 < digits.size(); i += 2) b.push_back(uint8_t(std::stoi(digits.substr(i, 2), nullptr, 16)));
  return b;
}

Bytes slice(const Bytes& b, size_t at, size_t n) { return Bytes(b.begin() + long(at), b.begin() + long(at + n)); }

// A 10-byte program at >A000 whose first word is its entry.
mz7::Image tiny_program() {
  mz7::Image img;
  img.low = img.entry = 0xA000;
  img.size = 10;
  Bytes code = hex("0300 0000 02E0 8300 10FF");
  for (size_t i = 0; i < code.size(); ++i) img.memory[0xA000 + i] = code[i];
  return img;
}

TEST(Ea5, OneFileHeaderAndBytes) {
  std::vector<NamedFile> files;
  ASSERT_EQ(make_ea5(tiny_program(), "PROG", files), "");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].name, "PROG");
  // last file, 16 bytes with the header, loaded at >A000
  EXPECT_EQ(files[0].bytes, hex("0000 0010 A000  0300 0000 02E0 8300 10FF"));
}

TEST(Ea5, LargeProgramIsSplitIntoSteppedFiles) {
  mz7::Image img = tiny_program();
  img.size = 20000;  // 8186 + 8186 + 3628
  std::vector<NamedFile> files;
  ASSERT_EQ(make_ea5(img, "GAME", files), "");
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].name, "GAME");
  EXPECT_EQ(files[1].name, "GAMF");
  EXPECT_EQ(files[2].name, "GAMG");
  EXPECT_EQ(slice(files[0].bytes, 0, 6), hex("FFFF 2000 A000"));
  EXPECT_EQ(slice(files[1].bytes, 0, 6), hex("FFFF 2000 BFFA"));
  EXPECT_EQ(slice(files[2].bytes, 0, 6), hex("0000 0E32 DFF4"));
  EXPECT_EQ(files[2].bytes.size(), 0x0E32u);
}

TEST(Ea5, RefusesWhatCannotLoad) {
  struct Case {
    uint16_t low, entry;
    uint32_t size;
    std::string name, error_part;
  };
  const Case cases[] = {
      {0xA000, 0xA004, 10, "PROG", "is not the first load address"},
      {0x9000, 0x9000, 10, "PROG", "scratchpad and ports"},
      {0x3000, 0x3000, 0x2000, "PROG", "ROM space"},
      {0x0100, 0x0100, 10, "PROG", "console ROM"},
      {0xA000, 0xA000, 10, "MY.PROG", "holds a '.'"},
      {0xA000, 0xA000, 10, "ELEVENCHARS", "longer than 10"},
      {0xA000, 0xA000, 10, "A B", "blank"},
      {0xA000, 0xA000, 9000, "PROG-", "'.'"},  // the second file would be PROG.
  };
  for (const Case& c : cases) {
    mz7::Image img = tiny_program();
    img.low = c.low, img.entry = c.entry, img.size = c.size;
    std::vector<NamedFile> files;
    std::string err = make_ea5(img, c.name, files);
    EXPECT_NE(err.find(c.error_part), std::string::npos) << c.name << " >" << std::hex << c.low << ": " << err;
    EXPECT_TRUE(files.empty());
  }
}

TEST(Tifiles, HeaderOfAOneSectorProgram) {
  Bytes data = hex("0000 0010 A000  0300 0000 02E0 8300 10FF");
  Bytes t = make_tifiles_program("PROG", data);
  ASSERT_EQ(t.size(), 128u + 256u);
  Bytes header = hex("07 544946494C4553  0001  01 00 10 00  0000  50524F47202020202020");
  EXPECT_EQ(slice(t, 0, header.size()), header);
  EXPECT_EQ(slice(t, 26, 102), Bytes(102, 0));
  EXPECT_EQ(slice(t, 128, 16), data);
  EXPECT_EQ(slice(t, 144, 240), Bytes(240, 0));

  Bytes back;
  std::string name;
  ASSERT_EQ(read_tifiles_program(t, back, name), "");
  EXPECT_EQ(back, data);
  EXPECT_EQ(name, "PROG");
  // A full last sector has an EOF offset of 0.
  EXPECT_EQ(make_tifiles_program("X", Bytes(256, 7))[12], 0);
}

TEST(Tifiles, DamagedFilesAreRefused) {
  Bytes good = make_tifiles_program("PROG", hex("0000 0008 A000 1234"));
  Bytes shorter(good.begin(), good.end() - 1);
  Bytes no_sectors = good;
  no_sectors[8] = no_sectors[9] = 0;
  Bytes not_program = good;
  not_program[10] = 0x80;
  for (const Bytes& b : {shorter, no_sectors, not_program, Bytes(), hex("07544946")}) {
    Bytes data;
    std::string name;
    EXPECT_NE(read_tifiles_program(b, data, name), "");
  }
}

TEST(Disk, VolumeIndexDescriptorChainAndBitmap) {
  DiskImage disk("MYDISK");
  Bytes data = hex("0000 0010 A000  0300 0000 02E0 8300 10FF");
  ASSERT_EQ(disk.add_program("PROG", data), "");
  const Bytes& d = disk.bytes();
  ASSERT_EQ(d.size(), 92160u);
  // Sector 0: name, 360 sectors, 9 a track, "DSK", not protected, 40
  // tracks, one side, single density, reserved zeros.
  EXPECT_EQ(slice(d, 0, 20), hex("4D594449534B20202020 0168 09 44534B 20 28 01 01"));
  EXPECT_EQ(slice(d, 20, 36), Bytes(36, 0));
  // Bitmap: sectors 0, 1 (volume, index), 2 (descriptor) and >22 (data).
  EXPECT_EQ(slice(d, 56, 5), hex("07 00 00 00 04"));
  EXPECT_EQ(slice(d, 61, 40), Bytes(40, 0));
  EXPECT_EQ(slice(d, 101, 155), Bytes(155, 0xFF));
  // Sector 1: the descriptor in sector 2, then the end.
  EXPECT_EQ(slice(d, 256, 4), hex("0002 0000"));
  // Sector 2: name, PROGRAM, one sector, 16 bytes in it, chain >22/0.
  Bytes fdr = hex("50524F47202020202020 0000 01 00 0001 10 00 0000 0000000000000000 220000");
  EXPECT_EQ(slice(d, 512, fdr.size()), fdr);
  EXPECT_EQ(slice(d, 512 + fdr.size(), 256 - fdr.size()), Bytes(256 - fdr.size(), 0));
  // The data at sector >22, padded; unused sectors hold >E5.
  EXPECT_EQ(slice(d, 0x22 * 256, 16), data);
  EXPECT_EQ(d[0x22 * 256 + 16], 0);
  EXPECT_EQ(d[3 * 256], 0xE5);
  EXPECT_EQ(d[0x23 * 256], 0xE5);
}

TEST(Disk, IndexIsSortedAndChainsSpanManySectors) {
  DiskImage disk("D");
  ASSERT_EQ(disk.add_program("ZED", Bytes(600, 1)), "");
  ASSERT_EQ(disk.add_program("ALPHA", Bytes(10, 2)), "");
  const Bytes& d = disk.bytes();
  EXPECT_EQ(slice(d, 256, 6), hex("0003 0002 0000"));  // ALPHA (sector 3) before ZED (2)
  // ZED: 3 sectors from >22, highest offset 2: >22, >20, >00.
  EXPECT_EQ(slice(d, 512 + 28, 6), hex("222000 000000"));
  EXPECT_EQ(slice(d, 512 + 14, 3), hex("0003 58"));  // 600 = 2 * 256 + >58
  EXPECT_EQ(slice(d, 768 + 28, 3), hex("250000"));

  DiskListing list;
  ASSERT_EQ(read_disk(d, list), "");
  EXPECT_EQ(list.name, "D");
  EXPECT_EQ(list.free, 360u - 2 - 2 - 4);
  ASSERT_EQ(list.files.size(), 2u);
  EXPECT_EQ(list.files[0].name, "ALPHA");
  EXPECT_EQ(list.files[1].data, Bytes(600, 1));
  EXPECT_EQ(format_listing(list),
            "disk D: 360 sectors, 352 free, 2 files\n"
            "ALPHA       PROGRAM       2 sectors     10 bytes\n"
            "ZED         PROGRAM       4 sectors    600 bytes\n");
}

TEST(Disk, FullDiskAndFullIndexAreRefused) {
  DiskImage disk("D");
  EXPECT_EQ(disk.add_program("BIG", Bytes(357 * 256, 0)), "");  // 357 + its descriptor: every free sector
  Bytes before = disk.bytes();
  EXPECT_NE(disk.add_program("MORE", Bytes(1, 0)).find("full"), std::string::npos);
  EXPECT_EQ(disk.bytes(), before);

  DiskImage many("D");
  for (int i = 0; i < 127; ++i) ASSERT_EQ(many.add_program("F" + std::to_string(i), Bytes(1, 0)), "") << i;
  EXPECT_NE(many.add_program("LAST", Bytes(1, 0)).find("127 files"), std::string::npos);
  EXPECT_NE(many.add_program("F5", Bytes(1, 0)).find("already"), std::string::npos);
  DiskListing list;
  ASSERT_EQ(read_disk(many.bytes(), list), "");
  EXPECT_EQ(list.files.size(), 127u);
}

TEST(Disk, OpenRemoveAndAddAgain) {
  DiskImage disk("D");
  ASSERT_EQ(disk.add_program("A", Bytes(600, 1)), "");
  ASSERT_EQ(disk.add_program("B", Bytes(10, 2)), "");
  Bytes before = disk.bytes();
  DiskImage again("X");
  ASSERT_EQ(DiskImage::open(before, again), "");
  again.remove_file("A");
  again.remove_file("NOT THERE");
  EXPECT_FALSE(again.has("A"));
  DiskListing list;
  ASSERT_EQ(read_disk(again.bytes(), list), "");
  EXPECT_EQ(list.free, 360u - 2 - 2);
  ASSERT_EQ(list.files.size(), 1u);
  EXPECT_EQ(list.files[0].data, Bytes(10, 2));
  ASSERT_EQ(again.add_program("A", Bytes(600, 3)), "");
  ASSERT_EQ(read_disk(again.bytes(), list), "");
  EXPECT_EQ(list.files[0].name, "A");
  EXPECT_EQ(list.files[0].data, Bytes(600, 3));
  EXPECT_EQ(list.free, 360u - 2 - 6);
  Bytes small(kDiskBytes / 2, 0);
  EXPECT_NE(DiskImage::open(small, again), "");
}

TEST(Disk, DamagedImagesAreRefused) {
  DiskImage disk("D");
  ASSERT_EQ(disk.add_program("PROG", Bytes(600, 1)), "");
  auto damaged = [&](size_t at, uint8_t v) {
    Bytes b = disk.bytes();
    b[at] = v;
    return b;
  };
  const Bytes cases[] = {
      Bytes(), Bytes(100, 0), damaged(13, 'X'),
      damaged(11, 0xFF),            // more sectors than the image has
      damaged(257, 0xFF),           // the index points past the end
      damaged(512 + 29, 0x2F),      // the chain starts past the end
      damaged(512 + 29, 0x50),      // the chain's offset past the allocated sectors
      damaged(512 + 15, 9),         // more sectors allocated than the chain covers
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    DiskListing list;
    EXPECT_NE(read_disk(cases[i], list), "") << "case " << i;
  }
  // Random bytes with a valid-looking volume block must not crash.
  Bytes noise = disk.bytes();
  for (size_t i = 256; i < noise.size(); ++i) noise[i] = uint8_t(i * 131 + 7);
  DiskListing list;
  read_disk(noise, list);
}

TEST(Cartridge, HeaderMenuEntryAndCopier) {
  Bytes rom;
  ASSERT_EQ(make_cartridge(tiny_program(), "hello", rom), "");
  ASSERT_EQ(rom.size(), 8192u);
  // >AA, version 1, one program, the program list at >6010.
  EXPECT_EQ(slice(rom, 0, 16), hex("AA 01 01 00 0000 6010 0000 0000 0000 0000"));
  // The entry: no next, start at >601A, "HELLO".
  EXPECT_EQ(slice(rom, 16, 10), hex("0000 601A 05 48454C4C4F"));
  // The start-up copies 5 words from >6038 to >A000 and jumps to >A000.
  Bytes copier = hex("0300 0000 02E0 8300 0200 6038 0201 A000 0202 0005 CC70 0602 16FD 0460 A000");
  EXPECT_EQ(slice(rom, 26, copier.size()), copier);
  EXPECT_EQ(slice(rom, 0x38, 10), hex("0300 0000 02E0 8300 10FF"));
  EXPECT_EQ(rom[0x38 + 10], 0);
}

// The copier's words are what the project's assembler makes of its text.
TEST(Cartridge, CopierMatchesTheAssembler) {
  std::string text =
      "       LIMI 0\n       LWPI >8300\n       LI R0,>6038\n       LI R1,>A000\n       LI R2,5\n"
      "LOOP   MOV *R0+,*R1+\n       DEC R2\n       JNE LOOP\n       B @>A000\n       END\n";
  mz7::as::LinkOptions opts;
  opts.origin = 0x601A;
  mz7::as::LinkResult r = mz7::as::assemble_and_link({{"copier.asm", text}}, opts);
  ASSERT_TRUE(r.ok);
  Bytes rom;
  ASSERT_EQ(make_cartridge(tiny_program(), "hello", rom), "");
  for (uint32_t i = 0; i < r.image.size; ++i) EXPECT_EQ(r.image.memory[0x601A + i], rom[0x1A + i]) << i;
}

TEST(Cartridge, LimitsAndNames) {
  mz7::Image img = tiny_program();
  img.size = 8192 - 0x34;  // the header, a one-letter name and the copier leave 8,140 bytes
  Bytes rom;
  EXPECT_EQ(make_cartridge(img, "A", rom), "");
  img.size += 2;
  std::string err = make_cartridge(img, "A", rom);
  EXPECT_NE(err.find("too large for one cartridge bank"), std::string::npos) << err;
  EXPECT_NE(make_cartridge(tiny_program(), "", rom), "");
  EXPECT_NE(make_cartridge(tiny_program(), "A NAME LONGER THAN 20", rom), "");
  mz7::Image rom_space = tiny_program();
  rom_space.low = rom_space.entry = 0x6000;
  EXPECT_NE(make_cartridge(rom_space, "A", rom), "");
}

TEST(Rpk, ArchiveHoldsTheImageAndItsLayout) {
  Bytes rom(8192, 0x5A), archive;
  ASSERT_EQ(make_rpk("helloC.bin", rom, archive), "");
  std::vector<std::pair<std::string, Bytes>> entries;
  ASSERT_EQ(read_zip(archive, entries), "");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].first, "helloC.bin");
  EXPECT_EQ(entries[0].second, rom);
  EXPECT_EQ(entries[1].first, "layout.xml");
  std::string layout(entries[1].second.begin(), entries[1].second.end());
  EXPECT_EQ(layout,
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<romset version=\"1.0\">\n"
            "  <resources>\n"
            "    <rom id=\"romimage\" file=\"helloC.bin\"/>\n"
            "  </resources>\n"
            "  <configuration>\n"
            "    <pcb type=\"standard\">\n"
            "      <socket id=\"rom_socket\" uses=\"romimage\"/>\n"
            "    </pcb>\n"
            "  </configuration>\n"
            "</romset>\n");
  // The same input gives the same archive.
  Bytes again;
  ASSERT_EQ(make_rpk("helloC.bin", rom, again), "");
  EXPECT_EQ(again, archive);
  EXPECT_NE(read_zip(Bytes(30, 1), entries), "");
}

TEST(Request, NamesAndPaths) {
  EXPECT_EQ(program_name("dir/hello.c"), "HELLO");
  EXPECT_EQ(program_name("x.tar.c"), "X.TAR");
  EXPECT_EQ(rpk_path("out/gameC.bin"), "out/gameC.rpk");
  EXPECT_EQ(rpk_path("game"), "game.rpk");

  Ti99Request r;
  r.ea5 = "out/PROG";
  r.tifiles = true;
  r.disk = "out/d.dsk";
  r.cart = "out/pC.bin";
  std::vector<OutputFile> out;
  ASSERT_EQ(build_ti99_files(tiny_program(), r, "HELLO", out), "");
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].path, "out/PROG");
  EXPECT_TRUE(is_tifiles(out[0].bytes));
  DiskListing list;
  ASSERT_EQ(read_disk(out[1].bytes, list), "");
  EXPECT_EQ(list.name, "HELLO");
  EXPECT_EQ(list.files.at(0).name, "PROG");  // the --ea5 name
  EXPECT_EQ(out[3].path, "out/pC.rpk");

  r.disk = "out/PROG";
  EXPECT_NE(build_ti99_files(tiny_program(), r, "HELLO", out).find("both named"), std::string::npos);
  EXPECT_TRUE(out.empty());
  Ti99Request bad;
  bad.disk = "d.dsk";
  EXPECT_NE(build_ti99_files(tiny_program(), bad, "LONG_PROGRAM_NAME", out).find("--disk-name"), std::string::npos);
}

}  // namespace

namespace {

// The loader's view of a disk: one program is found without a name, two
// need one; a TIFILES file loses its header; the files after the first are
// found by their stepped names.
TEST(Ea5Source, DisksAndTifilesFiles) {
  std::string dir = testing::TempDir() + "/ea5-source-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  auto save = [&](const std::string& name, const Bytes& b) {
    std::ofstream(dir + "/" + name, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), long(b.size()));
  };
  DiskImage one("ONE");
  ASSERT_EQ(one.add_program("GAME", Bytes{0xFF, 0xFF, 0, 8, 0xA0, 0, 1, 2}), "");
  ASSERT_EQ(one.add_program("GAMF", Bytes{0, 0, 0, 8, 0xA0, 2, 3, 4}), "");
  save("one.dsk", one.bytes());
  DiskImage two = one;
  ASSERT_EQ(two.add_program("OTHER", Bytes{0, 0, 0, 8, 0xB0, 0, 5, 6}), "");
  save("two.dsk", two.bytes());
  save("T", make_tifiles_program("T", Bytes{0, 0, 0, 8, 0xA0, 0, 7, 8}));

  Ea5Source src;
  std::string bytes, error;
  ASSERT_EQ(open_ea5_source(dir + "/one.dsk", src), "");
  EXPECT_EQ(src.first, dir + "/one.dsk:GAME");
  ASSERT_TRUE(src.reader(dir + "/one.dsk:GAMF", 8192, bytes, error)) << error;
  EXPECT_EQ(bytes, std::string("\0\0\0\x08\xA0\x02\x03\x04", 8));
  EXPECT_FALSE(src.reader(dir + "/one.dsk:GAMG", 8192, bytes, error));
  ASSERT_TRUE(src.reader(dir + "/one.dsk:GAME", 3, bytes, error));
  EXPECT_EQ(bytes.size(), 4u);  // one past the limit shows an oversized file

  EXPECT_NE(open_ea5_source(dir + "/two.dsk", src).find("several programs (GAME, OTHER)"), std::string::npos);
  ASSERT_EQ(open_ea5_source(dir + "/two.dsk:OTHER", src), "");
  EXPECT_EQ(src.first, dir + "/two.dsk:OTHER");

  ASSERT_EQ(open_ea5_source(dir + "/T", src), "");
  ASSERT_TRUE(src.reader(dir + "/T", 8192, bytes, error)) << error;
  EXPECT_EQ(bytes, std::string("\0\0\0\x08\xA0\0\x07\x08", 8));
  EXPECT_NE(open_ea5_source(dir + "/missing", src), "");
  std::filesystem::remove_all(dir);
}

}  // namespace

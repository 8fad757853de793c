// The loaders: the project's own image, E/A option 5 program file sets and
// cartridge ROM images. Each checks its file before it changes the machine.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "machine.h"
#include "memory_map.h"

namespace mz7::sim::ti99 {

namespace {

constexpr size_t ea5_header = 6, ea5_max = 8192;
constexpr uint16_t ea5_more = 0xFFFF;
constexpr size_t bank_size = 0x2000, max_banks = 64;
constexpr size_t cart_header = 16;
constexpr uint8_t cart_magic = 0xAA;
constexpr uint16_t cart_base = 0x6000;
constexpr unsigned cart_program_list = 6;

std::string hex4(uint32_t v) {
  char buf[12];
  std::snprintf(buf, sizeof buf, ">%04X", unsigned(v & 0xFFFF));
  return buf;
}

// ">A000->A0FF", the range's form in messages.
std::string range(uint32_t low, uint32_t size) {
  // The end is inclusive, hence the - 1. hex4 keeps only 16 bits, so a range past the top prints a
  // wrapped end: >FFF0 with 32 bytes gives >FFF0->000F.
  return hex4(low) + "-" + hex4(low + size - 1);
}

// The bytes go through uint8_t first, since a negative char would sign-extend over the other half.
// The caller must have checked that at + 1 is inside the string.
uint16_t be16(const std::string& b, size_t at) {
  return uint16_t(uint8_t(b[at]) << 8 | uint8_t(b[at + 1]));
}

// Why [low, low + size) cannot be loaded, or "".
std::string ram_problem(uint32_t low, uint32_t size) {
  int32_t bad = first_not_ram(low, size);
  if (bad < 0) return "";
  // This test has to come before the narrowing below, which would turn 0x10000 into >0000 and
  // blame console ROM.
  if (bad > 0xFFFF) return "runs past the end of memory";
  return "touches " + std::string(region_name(region_of(uint16_t(bad)))) + " at " + hex4(uint32_t(bad));
}

// The name with its last character stepped by one ("PROG" -> "PROH"); false
// when there is no character to step.
bool next_name(std::string& path) {
  size_t slash = path.find_last_of('/');
  size_t start = slash == std::string::npos ? 0 : slash + 1;
  // A path ending in a slash has no name to step, and 0xFF would wrap round to 0.
  if (path.size() <= start || uint8_t(path.back()) == 0xFF) return false;
  path.back() = char(path.back() + 1);
  return true;
}

}  // namespace

FileReader disk_reader() {
  return [](const std::string& path, size_t limit, std::string& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error = std::strerror(errno);
      return false;
    }
    // The extra byte lets the caller tell a file of exactly limit bytes from a longer one. A
    // shorter file sets eof and fail but not bad, so it is no error and gcount gives its length.
    bytes.assign(limit + 1, '\0');
    in.read(bytes.data(), std::streamsize(bytes.size()));
    if (in.bad()) {
      error = "read error";
      return false;
    }
    bytes.resize(size_t(in.gcount()));
    return true;
  };
}

std::string Machine::load_image(const Image& image) {
  if (std::string why = ram_problem(image.low, image.size); !why.empty())
    return "the image (" + range(image.low, image.size) + ") " + why +
           "; on this machine it must lie in RAM (link it with --origin >A000)";
  if (!is_ram(region_of(image.entry))) return "the image's entry " + hex4(image.entry) + " is not in RAM";
  // power_up zeroes memory and ends with start(0), so it must precede both the copy and the real
  // start. The refusals above leave the machine as it was.
  power_up();
  for (uint32_t i = 0; i < image.size; ++i) cpu_.mem[image.low + i] = image.memory[image.low + i];
  start(image.entry);
  return "";
}

// Gathers the whole set in parts before touching the machine, so a bad later file cannot leave a
// half-loaded program. The loop ends on a zero flag or a refusal; next_name bounds it, as it stops
// at 0xFF.
std::string Machine::load_ea5(const std::string& first_path, const FileReader& reader) {
  struct Part {
    uint16_t at;
    std::string data;
  };
  std::vector<Part> parts;
  std::string path = first_path;
  for (;;) {
    std::string bytes, error;
    if (!reader(path, ea5_max, bytes, error)) {
      if (parts.empty()) return "cannot read '" + path + "': " + error;
      return "cannot read '" + path + "', the next file of the E/A 5 set: " + error;
    }
    std::string name = "'" + path + "'";
    if (bytes.size() < ea5_header) return name + " is truncated: " + std::to_string(bytes.size()) + " bytes, shorter than the 6-byte header";
    if (bytes.size() > ea5_max) return name + " is too long for an E/A 5 file (more than 8192 bytes)";
    uint16_t flag = be16(bytes, 0), length = be16(bytes, 2), at = be16(bytes, 4);
    if (length < ea5_header || length > ea5_max)
      return name + " has a bad length word " + std::to_string(length) + " (6..8192)";
    if (length > bytes.size())
      return name + " is truncated: its header says " + std::to_string(length) + " bytes, the file has " +
             std::to_string(bytes.size());
    if (flag != 0 && flag != ea5_more) return name + " has a bad flag word " + hex4(flag) + " (>FFFF or >0000)";
    // The length word counts the header too: 262 loads 256 bytes. File bytes beyond it are dropped
    // by substr below.
    uint32_t size = uint32_t(length - ea5_header);
    if (std::string why = ram_problem(at, size); !why.empty())
      return name + " loads at " + range(at, size) + ", which " + why;
    parts.push_back({at, bytes.substr(ea5_header, size)});
    if (flag == 0) break;
    if (!next_name(path)) return name + " is followed by another file, but its name has no last character to step";
  }
  // A length word of 6 makes an empty part, which ram_problem accepts at any address, so the start
  // address needs its own test here.
  if (!is_ram(region_of(parts[0].at)) || parts[0].data.size() < 2)
    return "'" + first_path + "' holds no instruction to start at";
  power_up();
  for (const Part& p : parts)
    for (size_t i = 0; i < p.data.size(); ++i) cpu_.mem[uint16_t(p.at + i)] = uint8_t(p.data[i]);
  start(parts[0].at);
  return "";
}

std::string Machine::load_cart(const std::string& bytes) {
  if (bytes.size() < cart_header)
    return "the cartridge is truncated: " + std::to_string(bytes.size()) + " bytes, shorter than its 16-byte header";
  if (bytes.size() > bank_size * max_banks) return "the cartridge is too long (more than 64 banks of 8 KB)";
  if (bytes.size() > bank_size && bytes.size() % bank_size)
    return "the cartridge's " + std::to_string(bytes.size()) + " bytes are not a whole number of 8 KB banks";
  if (uint8_t(bytes[0]) != cart_magic) return "not a cartridge: its first byte is not >AA";
  // Only bank 0 is visible at the start, so the header's addresses are checked against its bytes
  // actually present: a 4096-byte image covers >6000->6FFF.
  size_t first_bank = std::min(bytes.size(), bank_size);
  auto in_bank = [&](uint32_t addr, uint32_t n) {
    return addr >= cart_base && addr + n <= cart_base + first_bank;
  };
  uint16_t list = be16(bytes, cart_program_list);
  if (list == 0) return "the cartridge has no program list";
  if (!in_bank(list, 5)) return "the cartridge's program list at " + hex4(list) + " lies outside the image";
  // Subtracting cart_base turns the address into a file offset: a list at >6010 has its start
  // address in bytes 18 and 19.
  uint16_t entry = be16(bytes, list - cart_base + 2);
  if (entry < cart_base || entry >= cart_base + bank_size)
    return "the cartridge's start address " + hex4(entry) + " is outside >6000->7FFF";
  if (!in_bank(entry, 2)) return "the cartridge's start address " + hex4(entry) + " lies past the end of the image";
  power_up();
  cartridge_.assign(bytes.begin(), bytes.end());
  // A short image is padded to a full bank, because the copy below reads bank_size bytes.
  if (cartridge_.size() < bank_size) cartridge_.resize(bank_size, 0);
  for (size_t i = 0; i < bank_size; ++i) cpu_.mem[cart_base + i] = cartridge_[i];
  start(entry);
  return "";
}

}  // namespace mz7::sim::ti99

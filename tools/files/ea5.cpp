/*
 * Turns a linked memory image into a series of loadable files, each with a small header in front
 * of its share of the bytes. make_ea5 first has check_ram_range confirm where the program lies,
 * then cuts it from the lowest address upwards, stepping the name for each piece. The result
 * reaches the caller's vector only when every piece has been made.
 */
#include "ea5.h"

#include <cstdio>

#include "names.h"

namespace mz7::files {

namespace {

std::string hex(uint32_t v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, ">%04X", unsigned(v));
  return buf;
}

// The area of the address space that the address falls in, for messages.
const char* area_of(uint32_t addr) {
  if (addr < 0x2000) return "the console ROM (>0000->1FFF)";
  if (addr < 0x4000) return "the low memory expansion (>2000->3FFF)";
  if (addr < 0x8000) return "the ROM space of cards and cartridges (>4000->7FFF)";
  if (addr < 0xA000) return "the scratchpad and ports (>8000->9FFF)";
  return "the high memory expansion (>A000->FFFF)";
}

}  // namespace

std::string check_ram_range(const Image& image) {
  if (image.size == 0) return "the program is empty";
  uint32_t low = image.low, end = image.low + image.size;  // end: one past the last byte
  if ((low >= 0x2000 && end <= 0x4000) || low >= 0xA000) return "";
  std::string what = "the program (" + hex(low) + "->" + hex(end - 1) + ", " + std::to_string(image.size) + " bytes)";
  // Finds the first forbidden area the program overlaps, for the message. The one at >4000 spans
  // 16K, the others 8K. A program at >3F00 of 512 bytes ends at >40FF and so is reported for
  // >4000.
  for (uint32_t area : {0x0000u, 0x4000u, 0x8000u})
    if (low < area + (area == 0x4000 ? 0x4000u : 0x2000u) && end > area)
      return what + " reaches into " + area_of(area) + "; link it at >A000 (at most 24,576 bytes) or >2000 (8,192)";
  return what + " is not in the memory expansion";
}

std::string make_ea5(const Image& image, const std::string& first_name, std::vector<NamedFile>& files) {
  files.clear();
  std::string err = check_ram_range(image);
  if (!err.empty()) return err;
  // The header carries a load address but no entry point, so the two have to be the same.
  if (image.entry != image.low)
    return "the entry point " + hex(image.entry) + " is not the first load address " + hex(image.low) +
           " (link the start-up module first)";
  // 8,192 - 6 = 8,186 program bytes per file: 20,000 bytes make files of 8,186, 8,186 and 3,628.
  const size_t per_file = kEa5MaxFile - kEa5Header;
  std::string name = first_name;
  std::vector<NamedFile> out;
  for (uint32_t at = 0; at < image.size; at += per_file) {
    // Checked on every pass, since stepping can spoil a good name: '-' steps to '.', which is not
    // allowed.
    err = check_ti_name(name, "file name");
    if (!err.empty()) return err + (out.empty() ? "" : " (the name of program file " + std::to_string(out.size() + 1) + ")");
    uint32_t n = std::min<uint32_t>(per_file, image.size - at);
    bool last = at + n >= image.size;
    NamedFile f{name, Bytes(kEa5Header + n)};
    put_be16(f.bytes, 0, last ? 0x0000 : 0xFFFF);
    put_be16(f.bytes, 2, uint16_t(kEa5Header + n));
    put_be16(f.bytes, 4, uint16_t(image.low + at));
    for (uint32_t i = 0; i < n; ++i) f.bytes[kEa5Header + i] = image.memory[(image.low + at + i) & 0xFFFF];
    out.push_back(std::move(f));
    name = step_name(name);
  }
  files = std::move(out);
  return "";
}

}  // namespace mz7::files

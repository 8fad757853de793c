#include "cartridge.h"

#include "ea5.h"

namespace mz7::files {

namespace {

// The header: >AA, version 1, one program, a reserved byte, then the
// power-up, program, device routine and subprogram lists and two reserved
// words. Only the program list is used.
constexpr size_t kHeader = 16;
constexpr size_t kProgramList = kHeader;

// The start-up code that the menu entry points at, as machine words. The
// blanks (0) are filled in by make_cartridge.
//   LIMI 0 / LWPI >8300
//   LI   R0,<the program's bytes in ROM>
//   LI   R1,<its load address>
//   LI   R2,<its length in words>
//   MOV  *R0+,*R1+ / DEC R2 / JNE the MOV
//   B    @<the entry point>
constexpr uint16_t kCopier[] = {0x0300, 0x0000, 0x02E0, 0x8300, 0x0200, 0, 0x0201, 0,
                                0x0202, 0,      0xCC70, 0x0602, 0x16FD, 0x0460, 0};
constexpr size_t kSource = 5, kDest = 7, kWords = 9, kEntry = 14;

}  // namespace

std::string menu_name(const std::string& name, std::string& error) {
  error.clear();
  if (name.empty()) error = "the cartridge's menu name is empty";
  else if (name.size() > kMaxMenuName) error = "the cartridge's menu name '" + name + "' is longer than 20 characters";
  std::string upper;
  for (unsigned char c : name) {
    if (c < 32 || c > 126) error = "the cartridge's menu name holds a character outside printable ASCII";
    upper += char(c >= 'a' && c <= 'z' ? c - 32 : c);
  }
  return error.empty() ? upper : "";
}

std::string make_cartridge(const Image& image, const std::string& name, Bytes& rom) {
  std::string err;
  std::string menu = menu_name(name, err);
  if (!err.empty()) return err;
  err = check_ram_range(image);
  if (!err.empty()) return err;

  Bytes out(kCartBytes, 0);
  out[0] = 0xAA;
  out[1] = 0x01;
  out[2] = 1;
  put_be16(out, 6, uint16_t(kCartBase + kProgramList));
  size_t code = (kProgramList + 5 + menu.size() + 1) & ~size_t(1);
  size_t program = code + sizeof kCopier;
  size_t words = (image.size + 1) / 2;
  if (program + 2 * words > kCartBytes)
    return "the program (" + std::to_string(image.size) + " bytes) is too large for one cartridge bank: at most " +
           std::to_string(kCartBytes - program) + " bytes fit beside the cartridge's header and start-up";
  put_be16(out, kProgramList, 0);  // the only entry
  put_be16(out, kProgramList + 2, uint16_t(kCartBase + code));
  out[kProgramList + 4] = uint8_t(menu.size());
  put_text(out, kProgramList + 5, menu);

  for (size_t i = 0; i < std::size(kCopier); ++i) put_be16(out, code + 2 * i, kCopier[i]);
  put_be16(out, code + 2 * kSource, uint16_t(kCartBase + program));
  put_be16(out, code + 2 * kDest, image.low);
  put_be16(out, code + 2 * kWords, uint16_t(words));
  put_be16(out, code + 2 * kEntry, image.entry);
  for (uint32_t i = 0; i < image.size; ++i) out[program + i] = image.memory[(image.low + i) & 0xFFFF];
  rom = std::move(out);
  return "";
}

}  // namespace mz7::files

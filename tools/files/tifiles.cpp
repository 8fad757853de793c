/*
 * Wraps the bytes of a PROGRAM file in a TIFILES header and takes them out again. The writer
 * stores the sector count and the bytes used in the last sector; the reader works out the exact
 * length from these two and so drops the zero padding.
 */
#include "tifiles.h"

#include "names.h"

namespace mz7::files {

namespace {
const char kSignature[] = "\x07TIFILES";
}

Bytes make_tifiles_program(const std::string& name, const Bytes& data) {
  size_t sectors = (data.size() + kSector - 1) / kSector;
  Bytes out(kTifilesHeader + sectors * kSector, 0);
  put_text(out, 0, std::string(kSignature, 8));
  put_be16(out, 8, uint16_t(sectors));
  out[10] = kFlagProgram;
  out[11] = 0;                          // records per sector
  out[12] = uint8_t(data.size() % kSector);  // bytes used in the last sector, 0 when full
  out[13] = 0;                          // record length
  put_le16(out, 14, 0);                 // level-3 records
  put_text(out, 16, padded_name(name));
  std::copy(data.begin(), data.end(), out.begin() + kTifilesHeader);
  return out;
}

bool is_tifiles(const Bytes& bytes) {
  return bytes.size() >= 8 && text_at(bytes, 0, 8) == std::string(kSignature, 8);
}

std::string read_tifiles_program(const Bytes& bytes, Bytes& data, std::string& name) {
  if (!is_tifiles(bytes) || bytes.size() < kTifilesHeader) return "not a TIFILES file";
  if (!(bytes[10] & kFlagProgram)) return "the TIFILES file is not a PROGRAM file";
  size_t sectors = be16(bytes, 8);
  // Zero must be refused before the length is worked out, since sectors - 1 would wrap around.
  if (sectors == 0) return "the TIFILES file has no sectors";
  if (bytes.size() < kTifilesHeader + sectors * kSector) return "the TIFILES file is shorter than its header says";
  // 300 bytes are written as 2 sectors with 44 in byte 12, which gives 256 + 44 = 300 here; 512
  // bytes give 2 and 0, so 256 + 256.
  size_t length = (sectors - 1) * kSector + (bytes[12] ? bytes[12] : kSector);
  data.assign(bytes.begin() + kTifilesHeader, bytes.begin() + long(kTifilesHeader + length));
  name = text_at(bytes, 16, kMaxNameLength);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
  return "";
}

}  // namespace mz7::files

// Listing layout, one source line per line:
//   LINE ADDR  CODE              SOURCE
// CODE holds up to three words (or six bytes); longer output continues on
// lines that carry only the address and the code.
#include "listing.h"

#include <cstdio>

namespace mz7::as {
namespace {

constexpr uint32_t kPerLine = 6;  // bytes of code shown per listing line

std::string hex4(uint32_t v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04X", v & 0xFFFF);
  return buf;
}

std::string code_text(const Image& image, uint32_t at, uint32_t count, bool bytes) {
  std::string s;
  char buf[8];
  for (uint32_t i = 0; i < count; i += bytes ? 1 : 2) {
    if (!s.empty()) s += ' ';
    uint32_t a = (at + i) & 0xFFFF;
    if (bytes || i + 1 >= count) std::snprintf(buf, sizeof buf, "%02X", image.memory[a]);
    else std::snprintf(buf, sizeof buf, "%02X%02X", image.memory[a], image.memory[(a + 1) & 0xFFFF]);
    s += buf;
  }
  return s;
}

// An equate's value as the program sees it: "=" and the linked address or
// number, or the external name it stands for.
std::string equ_text(const Value& v, uint32_t base) {
  if (v.kind == Value::Kind::Ext) return "=" + v.ext + (v.num ? (v.num > 0 ? "+" : "") + std::to_string(v.num) : "");
  return "=" + hex4(uint32_t(v.kind == Value::Kind::Rel ? v.num + base : v.num));
}

std::string pad(std::string s, size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

// The source text with control bytes shown as '?', so the listing stays text.
std::string clean(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) s += (c == '\t' || (uint8_t(c) >= 0x20 && c != 0x7F)) ? c : '?';
  return s;
}

void list_module(std::string& out, const Module& m, uint32_t base, const Image& image) {
  out += "* " + m.file + "\n";
  for (const ListedLine& l : m.listing) {
    char num[16];
    std::snprintf(num, sizeof num, "%5d ", l.line);
    uint32_t at = base + l.offset;
    std::string addr = l.has_address ? hex4(at) : "    ";
    uint32_t first = l.size < kPerLine ? l.size : kPerLine;
    std::string code = l.equ ? equ_text(*l.equ, base) : code_text(image, at, first, l.bytes);
    out += num + addr + "  " + pad(code, 18) + clean(l.text) + "\n";
    for (uint32_t done = first; done < l.size; done += kPerLine) {
      uint32_t n = l.size - done < kPerLine ? l.size - done : kPerLine;
      out += "      " + hex4(at + done) + "  " + code_text(image, at + done, n, l.bytes) + "\n";
    }
  }
}

}  // namespace

std::string format_listing(const std::vector<Module>& modules, const Placement& placement, const Image& image) {
  std::string out;
  for (size_t m = 0; m < modules.size(); ++m)
    list_module(out, modules[m], m < placement.bases.size() ? placement.bases[m] : 0, image);
  return out;
}

}  // namespace mz7::as

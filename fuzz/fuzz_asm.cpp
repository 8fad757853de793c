// libFuzzer target: the assembler and linker on arbitrary text. The input
// is split at the first NUL byte into two modules, so linking between
// modules (DEF, REF, two ENDs) is reached too. Whatever the text, the
// result is an image or diagnostics that name a line of one of the files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "asm/asm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<mz7::as::Source> sources;
  size_t nul = text.find('\0');
  if (nul == std::string::npos) {
    sources.push_back({"a.asm", text});
  } else {
    sources.push_back({"a.asm", text.substr(0, nul)});
    sources.push_back({"b.asm", text.substr(nul + 1)});
  }
  mz7::as::LinkOptions options;
  options.listing = size > 0 && (data[0] & 1);
  mz7::as::LinkResult r = mz7::as::assemble_and_link(sources, options);
  if (r.ok != r.diagnostics.empty()) __builtin_trap();
  for (const auto& d : r.diagnostics) {
    if (d.file != "a.asm" && d.file != "b.asm") __builtin_trap();
    (void)mz7::as::format(d);
  }
  if (r.ok) (void)mz7::as::format_map(r.image);
  return 0;
}

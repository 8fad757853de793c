// The TMS9900 assembler and linker as a library: assembles relocatable
// modules from assembly text and links them into one memory image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../common/image.h"

namespace mz7::as {

// One problem found in a source file; shown as "FILE:LINE: error: MESSAGE".
// line is 0 for problems of the link as a whole.
struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
};
std::string format(const Diagnostic& d);

struct Source {
  std::string name;  // file name, used in diagnostics and the listing
  std::string text;  // the whole assembly text
};

struct LinkOptions {
  uint16_t origin = 0x0100;  // address of the first module; the rest follow
  bool listing = false;      // fill LinkResult::listing
};

struct LinkResult {
  bool ok = false;  // no diagnostics
  Image image;      // entry: the operand of an END that names one, else origin
  std::vector<Diagnostic> diagnostics;
  std::string listing;  // addresses and words beside each source line
};

// Assembles every source as a relocatable module, places the modules one
// after the other from the origin (each at an even address), resolves each
// REF against the DEF of another module and returns the image.
LinkResult assemble_and_link(const std::vector<Source>& sources, const LinkOptions& options = {});

// The symbol map: one line per global name, "NAME   >ADDR", sorted by address.
std::string format_map(const Image& image);

}  // namespace mz7::as

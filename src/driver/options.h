// The five options of the start-up dialogue, and how the run talks to the
// user (interactive dialogue or batch command line).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "diag/diag.h"

namespace mz7 {

struct Options {
  int16_t ctext = 0;
  int16_t atext = 0;
  int16_t rtext = 0;
  int16_t pushin = 0;
  int16_t test_mode = 0;
  int16_t optimize = 0;   // -O: improve each function's code before writing it
  bool batch = false;      // command-line run: no questions, no pauses
  bool verbose = true;     // show banner, function names and summary
  std::string outname;     // output file name, for batch messages
  bool keep_output = false;  // keep the batch output although the source had errors
  std::string program = "mz7";  // the name messages begin with
  WarningOptions warnings;
  std::vector<std::pair<std::string, std::string>> defines;  // -D NAME[=VALUE]
};

}  // namespace mz7

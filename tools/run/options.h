// The command line of mz7run: its own options, and the compiler options
// and source file that it passes on to the compiler.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/request.h"
#include "runtime.h"

namespace mz7::run {

struct RunArgs {
  std::vector<std::string> compiler_args;  // passed to the compiler as given
  std::string source;                      // the source file operand, "-" for standard input
  uint64_t max_steps = 100000000;          // instruction limit of the run
  bool stats = false;                      // print instruction and cycle counts
  bool keep = false;                       // keep the assembly as BASE.asm
  bool map = false;                        // print the symbol map
  std::string runtime_dir;                 // write the library's sources here and stop
  bool help = false;
  bool version = false;
  Target target = Target::Bare;            // --target
  std::string screenshot;                  // --screenshot F.png (TI-99/4A)
  files::Ti99Request ti99;                 // files to write (TI-99/4A)
  bool run_too = false;                    // --run: run after writing them
};

// Parses argv[1..]; returns an error text, empty on success.
std::string parse_run_args(int argc, const char* const* argv, RunArgs& a);

// The name of the assembly file for a source: its base name with .asm.
std::string assembly_name(const std::string& source);

extern const char* const RUN_USAGE;

}  // namespace mz7::run

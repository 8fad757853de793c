// The compiler's command-line options: the table that mz7 parses with (and
// that mz7run takes over to pass options on), and what a parsed command
// line sets.
#pragma once
#include <string>
#include <vector>

#include "cli/options.h"
#include "driver/depfile.h"
#include "driver/options.h"

namespace mz7 {

enum class CompilerOpt {
  CText = 1,
  Comments,
  RRegisters,
  InlinePush,
  TestMode,
  Verbose,
  Help,
  Version,
  KeepUnderscore,
  KeepOutput,
  NoWarnings,
  Warning,
  Output,
  Include,
  Optimize,
  Define,
  Color,
  Depend,
};

const cli::Table& compiler_options();

struct Args {
  Options opt;
  bool keep_underscore = false;
  std::vector<std::string> include_dirs;
  std::string input, output;
  bool have_input = false, have_output = false;
  bool help = false, version = false;
  ColorMode color = ColorMode::Auto;
  DepOptions deps;
  bool dep_option_without_md = false;
};

// Reads the command line into `a`; returns an error text, empty on success.
std::string parse_args(int argc, const char* const* argv, Args& a);

}  // namespace mz7

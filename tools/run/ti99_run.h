// mz7run --target ti99: the files it writes and the run in the simulator's
// TI-99/4A machine.
#pragma once

#include <map>
#include <string>

#include "../common/image.h"
#include "host/console.h"
#include "options.h"

namespace mz7::run {

// The include directory under which the compile finds the machine
// library's ti99.h (tried after every directory of the user's), and an
// opener of source files that finds it there, from the embedded text,
// when no such file exists.
extern const char* const TI99_INCLUDE_DIR;
FileOpener ti99_include_opener();

// Writes the files asked for, then (when none was asked for, or with
// --run) runs the program from its E/A 5 files, keys from standard input,
// and prints the final screen on standard output. Returns the exit status.
int run_ti99(const RunArgs& a, const Image& image);

// Writes the TI-99/4A library's sources into dir, creating it. Returns the
// exit status.
int write_ti99_runtime(const std::string& dir);

}  // namespace mz7::run

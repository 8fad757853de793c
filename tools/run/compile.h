// The compile step of mz7run: runs the compiler's batch command line in
// process and keeps its assembly output in memory.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "host/console.h"

namespace mz7::run {

struct CompileResult {
  int status = 0;        // the compiler's exit status: 0 ok, 1 source errors, 2 usage
  std::string assembly;  // the whole output text
  std::vector<std::string> files_read;  // the source and every include, as opened
};

// Compiles with the given compiler arguments (options and the source file,
// without a program name and without -o). Diagnostics go to err; a source
// of "-" is read from in. The source and its include files are opened with
// open_input, or from the file system when it is empty. Messages about the
// run as a whole begin with program.
CompileResult compile_c(const std::vector<std::string>& args, FILE* in, FILE* err,
                        const FileOpener& open_input = {}, const char* program = "mz7run");

}  // namespace mz7::run

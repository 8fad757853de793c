// The entry point of the compiler library: runs the interactive dialogue
// when no arguments are given, and the batch command line otherwise.
#pragma once
#include "host/console.h"

namespace mz7 {

// Returns the exit status: 0 success, 1 errors in the source or an early
// end, 2 a usage error of the command line.
int main_entry(int argc, const char* const* argv, const Console& con, FileOpener opener = {},
               FileMover mover = {});

}  // namespace mz7

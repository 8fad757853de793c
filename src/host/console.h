// The compiler's view of the outside world: the three console streams and
// the way files are opened. Both are injected so that a whole compilation can
// run in process with its input and output held in memory.
#pragma once
#include <cstdio>
#include <functional>

namespace mz7 {

struct Console {
  FILE* in = stdin;    // answers, and source text read from the console
  FILE* out = stdout;  // unit 0: assembly text written while no file is open
  FILE* err = stderr;  // dialogue, prompts and messages
};

// Opens a file by name with a C mode text; returns nullptr on failure.
using FileOpener = std::function<FILE*(const char* name, const char* mode)>;

// Renames and removes files: the batch run's output is written under a
// temporary name and renamed into place. Empty functions use the C
// library's rename and unlink.
struct FileMover {
  std::function<int(const char* from, const char* to)> rename;
  std::function<int(const char* name)> remove;
};

}  // namespace mz7

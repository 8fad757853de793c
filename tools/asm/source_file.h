// Reading an assembly source file with bounds on what one run takes in, so
// that an endless input (a device, a runaway pipe) ends with a message
// instead of filling the memory. The bounds are far above any real program:
// the compiler's output for its largest inputs is a few megabytes.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

#include "asm/asm.h"

namespace mz7::as {

struct SourceLimits {
  size_t max_bytes = size_t(64) << 20;  // 64 MiB a file
  size_t max_lines = 2'000'000;
  size_t max_line_length = 65'536;      // characters, without the line feed
};

// Reads the whole of `f` into s.text, within the limits. Returns an error
// text (the system's reason, or the limit reached), empty on success.
std::string read_bounded(std::FILE* f, Source& s, const SourceLimits& limits = {});

// Opens and reads the file `name` ("-" for standard input) as read_bounded.
std::string read_source_file(const std::string& name, Source& s, const SourceLimits& limits = {});

}  // namespace mz7::as

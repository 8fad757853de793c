// Writing a set of output files so that none is left half-written: each is
// written in full under a temporary name beside its final one, and only
// when every one has been written are they renamed into place. On any
// failure the temporary files are removed and the files already under the
// requested names are left as they were.
#pragma once

#include <string>
#include <vector>

#include "bytes.h"

namespace mz7::files {

struct OutputFile {
  std::string path;
  Bytes bytes;
};

// Returns an empty string, or what failed ("cannot write PATH: reason").
std::string write_all(const std::vector<OutputFile>& files);

// Reads a whole file of at most limit bytes. Returns an empty string, or
// why not.
std::string read_whole(const std::string& path, size_t limit, Bytes& out);

}  // namespace mz7::files

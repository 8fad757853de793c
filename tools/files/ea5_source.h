// Where a loader of E/A 5 program files finds them: plain files, TIFILES
// files (their header taken off), or the files of a disk image. A disk is
// named DISK (when it holds one program) or DISK:NAME; the files after the
// first are found by stepping the last character of NAME, as on disk.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace mz7::files {

// Reads the file at path, at most limit bytes plus one (so an oversized
// file shows): false with a message.
using Ea5Reader = std::function<bool(const std::string& path, size_t limit, std::string& bytes, std::string& error)>;

struct Ea5Source {
  std::string first;  // the name of the first file, as the reader knows it
  Ea5Reader reader;
};

// Resolves what the user named. Returns an empty string, or why it names
// nothing loadable.
std::string open_ea5_source(const std::string& given, Ea5Source& out);

// A reader of files held in memory, by name (mz7run's own E/A 5 files).
Ea5Reader memory_reader(std::map<std::string, std::string> files);

}  // namespace mz7::files

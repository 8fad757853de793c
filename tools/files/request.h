// The TI-99/4A files that one link is asked to produce (mz7-as and mz7run
// take the same options), built together in memory so that every check is
// made before anything is written.
#pragma once

#include <string>
#include <vector>

#include "../common/image.h"
#include "output.h"

namespace mz7::files {

struct Ti99Request {
  std::string ea5;        // the first E/A 5 program file's path; the others beside it
  bool tifiles = false;   // the E/A 5 files as TIFILES files
  std::string disk;       // a disk image's path
  std::string disk_name;  // the disk's name (default: the program's name)
  std::string file_name;  // the program's first file name on the disk (default: as for --ea5, else the program's name)
  std::string cart;       // a cartridge image's path; the .rpk goes beside it
  std::string cart_name;  // the cartridge's menu name (default: the program's name)

  bool any() const { return !ea5.empty() || !disk.empty() || !cart.empty(); }
};

// The default name of a program: the base name of its source, without its
// extension, in upper case.
std::string program_name(const std::string& source);

// The .rpk path that goes with a cartridge image's path.
std::string rpk_path(const std::string& cart);

// Builds every requested file for the linked image. Returns an empty
// string, or the first reason a file cannot be made.
std::string build_ti99_files(const Image& image, const Ti99Request& request, const std::string& name,
                             std::vector<OutputFile>& out);

}  // namespace mz7::files

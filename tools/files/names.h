// TI-99/4A file names: the rules a name must meet and the stepping of the
// last character that names the files of an E/A option 5 program.
#pragma once

#include <string>

namespace mz7::files {

constexpr size_t kMaxNameLength = 10;

// An empty string when name is a valid TI file or disk name (1 to 10
// characters, no '.', no blank, none outside printable ASCII); otherwise
// why not, with what names it ("file name" or "disk name").
std::string check_ti_name(const std::string& name, const std::string& what);

// The name of the file after name: its last character plus one.
std::string step_name(const std::string& name);

// name blank-padded (or cut) to 10 characters.
std::string padded_name(const std::string& name);

}  // namespace mz7::files

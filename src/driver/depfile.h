// Dependency files for make, as C compilers write them: the output depends
// on the source and on every include file the run opened.
#pragma once
#include <string>
#include <vector>

namespace mz7 {

struct DepOptions {
  bool write = false;                // -MD
  bool phony = false;                // -MP: a rule without prerequisites per include
  std::string file;                  // -MF FILE, empty: from the output's name
  std::vector<std::string> targets;  // -MT TARGET (repeatable), empty: the output
};

// A name as make reads it: blanks and '#' escaped by a backslash, '$' doubled.
std::string make_escape(const std::string& name);

// "TARGET: SOURCE \\\n INCLUDE ...\n", with "INCLUDE:\n" rules under -MP.
std::string dependency_text(const std::vector<std::string>& targets, const std::vector<std::string>& prerequisites,
                            bool phony);

// The dependency file of a run: -MF, else the output's name with its suffix
// replaced by .d, or with output "-" the source's base name with .d.
std::string dependency_file(const DepOptions& d, const std::string& source, const std::string& output);

}  // namespace mz7

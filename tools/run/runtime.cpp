// Places a program's modules among the run-time library's.
#include "runtime.h"

namespace mz7::run {

std::vector<as::Source> with_runtime(const std::vector<as::Source>& program, Target target) {
  RuntimeLibrary lib = runtime_library(target);
  std::vector<as::Source> all;
  // Two passes over one list: limit.asm is held back here and added after the program, wherever
  // the build's list has it. Files without .asm, such as the include file, enter in neither pass.
  for (int i = 0; i < lib.count; ++i)
    if (is_module(lib.modules[i].name) && !links_last(lib.modules[i].name))
      all.push_back({lib.modules[i].name, lib.modules[i].text});
  all.insert(all.end(), program.begin(), program.end());
  for (int i = 0; i < lib.count; ++i)
    if (links_last(lib.modules[i].name)) all.push_back({lib.modules[i].name, lib.modules[i].text});
  return all;
}

}  // namespace mz7::run

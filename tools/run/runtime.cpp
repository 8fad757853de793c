// Places a program's modules among the run-time library's.
#include "runtime.h"

namespace mz7::run {

std::vector<as::Source> with_runtime(const std::vector<as::Source>& program) {
  std::vector<as::Source> all;
  for (int i = 0; i < RUNTIME_MODULE_COUNT; ++i)
    if (!links_last(RUNTIME_MODULES[i].name))
      all.push_back({RUNTIME_MODULES[i].name, RUNTIME_MODULES[i].text});
  all.insert(all.end(), program.begin(), program.end());
  for (int i = 0; i < RUNTIME_MODULE_COUNT; ++i)
    if (links_last(RUNTIME_MODULES[i].name))
      all.push_back({RUNTIME_MODULES[i].name, RUNTIME_MODULES[i].text});
  return all;
}

}  // namespace mz7::run

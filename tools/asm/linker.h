// Placing assembled modules in memory and completing their words.
#pragma once

#include <vector>

#include "module.h"

namespace mz7::as {

struct Placement {
  std::vector<uint32_t> bases;  // address of each module
  bool fits = true;
};

// Places the modules from origin, resolves names, fills image and reports
// link problems into result.
Placement link_modules(const std::vector<Module>& modules, uint16_t origin, LinkResult& result);

}  // namespace mz7::as

// The listing: every source line beside its linked address and the words
// or bytes it produced.
#pragma once

#include <string>
#include <vector>

#include "linker.h"

namespace mz7::as {

std::string format_listing(const std::vector<Module>& modules, const Placement& placement, const Image& image);

}  // namespace mz7::as

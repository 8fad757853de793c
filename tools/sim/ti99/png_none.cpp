// A build without libpng (the WebAssembly build, which draws the screen
// from render() itself): PNG pictures are refused with a message.
#include "screenshot.h"

namespace mz7::sim::ti99 {

namespace {
constexpr const char* not_built = "this build has no PNG support";
}

bool encode_png(const Picture&, std::vector<uint8_t>&, std::string& error) {
  error = not_built;
  return false;
}

bool read_png(const std::string&, int&, int&, std::vector<uint8_t>&, std::string& error) {
  error = not_built;
  return false;
}

}  // namespace mz7::sim::ti99

// The .rpk archive in a build without the zip library (the WebAssembly
// build): the layout is the same, the archive is refused with a message.
#include "rpk.h"

namespace mz7::files {

std::string make_rpk(const std::string&, const Bytes&, Bytes&) {
  return "this build cannot write .rpk archives (it was built without libzip)";
}

std::string read_zip(const Bytes&, std::vector<std::pair<std::string, Bytes>>&) {
  return "this build cannot read zip archives (it was built without libzip)";
}

}  // namespace mz7::files

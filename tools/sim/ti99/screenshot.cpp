// Writing a picture to a file: through a temporary file renamed into
// place, so a failed write leaves no half picture.
#include "screenshot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "fileio/replace.h"

namespace mz7::sim::ti99 {

bool write_png(const Vdp& vdp, const std::string& path, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!encode_png(render(vdp), bytes, error)) return false;
  fileio::Replacement out;
  std::FILE* f = out.open(path);
  if (!f) {
    error = std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  int saved = errno;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (ok && !out.commit()) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    out.abandon(false);
    error = std::strerror(saved);
  }
  return ok;
}

}  // namespace mz7::sim::ti99

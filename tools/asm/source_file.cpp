// Bounded reading of assembly sources.
#include "asm/source_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace mz7::as {

namespace {

// Reads a file or standard input in 64 KiB pieces, checking the byte limit before each piece is
// stored, then scans the finished text for the line limits. Failures travel up as message strings,
// and an empty string means success.
constexpr size_t CHUNK = 1 << 16;

std::string mib(size_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

// The first line count or line length past the limits, as a message.
std::string check_lines(const std::string& text, const SourceLimits& limits) {
  size_t lines = 0, start = 0;
  // A final line feed opens no further line: "a\nb\n" counts as 2 lines, and empty text as 0.
  while (start < text.size()) {
    const void* nl = std::memchr(text.data() + start, '\n', text.size() - start);
    size_t end = nl ? size_t(static_cast<const char*>(nl) - text.data()) : text.size();
    if (++lines > limits.max_lines)
      return "more than " + std::to_string(limits.max_lines) + " lines";
    if (end - start > limits.max_line_length)
      return "line " + std::to_string(lines) + " is longer than " +
             std::to_string(limits.max_line_length) + " characters";
    start = end + 1;
  }
  return "";
}

}  // namespace

std::string read_bounded(std::FILE* f, Source& s, const SourceLimits& limits) {
  auto buf = std::make_unique<char[]>(CHUNK);
  s.text.clear();
  for (;;) {
    size_t n = std::fread(buf.get(), 1, CHUNK, f);
    // The stored text never exceeds max_bytes, so the subtraction cannot wrap; input of exactly
    // max_bytes is accepted.
    if (n > limits.max_bytes - s.text.size()) return "larger than " + mib(limits.max_bytes);
    s.text.append(buf.get(), n);
    // A short count means either end of input or a read error; ferror tells them apart after the
    // loop.
    if (n < CHUNK) break;
  }
  if (std::ferror(f)) return std::strerror(errno ? errno : EIO);
  return check_lines(s.text, limits);
}

std::string read_source_file(const std::string& name, Source& s, const SourceLimits& limits) {
  s.name = name == "-" ? "<stdin>" : name;
  if (name == "-") return read_bounded(stdin, s, limits);
  errno = 0;
  std::FILE* f = std::fopen(name.c_str(), "rb");
  if (!f) return std::strerror(errno ? errno : ENOENT);
  struct stat sb;
  std::string err;
  // On POSIX systems fopen can succeed on a directory, so that case gets its own message before
  // any read.
  if (fstat(fileno(f), &sb) == 0 && S_ISDIR(sb.st_mode)) err = std::strerror(EISDIR);
  else err = read_bounded(f, s, limits);
  std::fclose(f);
  return err;
}

}  // namespace mz7::as

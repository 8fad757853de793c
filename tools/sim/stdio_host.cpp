// The trap's streams on C stdio.
#include "stdio_host.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mz7::sim {

StdioHost::StdioHost(std::FILE* in, std::FILE* out, std::FILE* err)
    : in_(in), out_(out), err_(err), interactive_(isatty(fileno(in)) != 0) {}

int StdioHost::get_byte() {
  if (interactive_) std::fflush(out_);
  int b = std::getc(in_);
  return b == EOF ? -1 : b;
}

// Notes the first write that failed, with the system's reason.
void StdioHost::check(std::FILE* f, int put) {
  if (lost_.empty() && (put == EOF || std::ferror(f))) lost_ = std::strerror(errno ? errno : EIO);
}

void StdioHost::put_byte(int b) {
  errno = 0;
  check(out_, std::putc(b, out_));
}

void StdioHost::put_err_byte(int b) {
  // Keeps the order of what the program wrote when both streams show on
  // the same terminal.
  errno = 0;
  if (interactive_) check(out_, std::fflush(out_));
  check(err_, std::putc(b, err_));
}

bool StdioHost::flush() {
  errno = 0;
  check(out_, std::fflush(out_));
  errno = 0;
  check(err_, std::fflush(err_));
  return lost_.empty();
}

}  // namespace mz7::sim

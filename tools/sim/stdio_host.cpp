// The trap's streams on C stdio.
#include "stdio_host.h"

#include <unistd.h>

namespace mz7::sim {

StdioHost::StdioHost(std::FILE* in, std::FILE* out, std::FILE* err)
    : in_(in), out_(out), err_(err), interactive_(isatty(fileno(in)) != 0) {}

int StdioHost::get_byte() {
  if (interactive_) std::fflush(out_);
  int b = std::getc(in_);
  return b == EOF ? -1 : b;
}

void StdioHost::put_byte(int b) { std::putc(b, out_); }

void StdioHost::put_err_byte(int b) {
  // Keeps the order of what the program wrote when both streams show on
  // the same terminal.
  if (interactive_) std::fflush(out_);
  std::putc(b, err_);
}

void StdioHost::flush() {
  std::fflush(out_);
  std::fflush(err_);
}

}  // namespace mz7::sim

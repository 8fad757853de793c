// Memory streams built on fopencookie: each cookie is owned by its stream
// and freed when the stream is closed.
#include "memstream.h"

#include <algorithm>
#include <cstring>
#include <sys/types.h>

namespace mz7::play {

namespace {

struct Reader {
  // Own copy of the text, so the caller's string may go away while the stream is open.
  std::string text;
  size_t at = 0;
};

ssize_t reader_read(void* cookie, char* buf, size_t size) {
  auto* r = static_cast<Reader*>(cookie);
  // At the end of the text this is 0, which stdio takes as end of file; at never passes the size,
  // so the subtraction cannot wrap.
  size_t n = std::min(size, r->text.size() - r->at);
  std::memcpy(buf, r->text.data() + r->at, n);
  r->at += n;
  return static_cast<ssize_t>(n);
}

int reader_close(void* cookie) {
  delete static_cast<Reader*>(cookie);
  return 0;
}

struct Writer {
  // Borrowed, not owned: closing the stream frees the Writer and leaves the string.
  std::string* target;
};

ssize_t writer_write(void* cookie, const char* buf, size_t size) {
  static_cast<Writer*>(cookie)->target->append(buf, size);
  return static_cast<ssize_t>(size);
}

int writer_close(void* cookie) {
  delete static_cast<Writer*>(cookie);
  return 0;
}

}  // namespace

FILE* open_text_reader(const std::string& text) {
  auto* r = new Reader{text, 0};
  cookie_io_functions_t fns{};
  fns.read = reader_read;
  fns.close = reader_close;
  FILE* f = fopencookie(r, "r", fns);
  // Without a stream the close callback will never run, so the cookie has to be freed here.
  if (!f) delete r;
  return f;
}

FILE* open_text_writer(std::string* target) {
  auto* w = new Writer{target};
  cookie_io_functions_t fns{};
  fns.write = writer_write;
  fns.close = writer_close;
  FILE* f = fopencookie(w, "w", fns);
  if (!f) delete w;
  return f;
}

}  // namespace mz7::play

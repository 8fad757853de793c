/*
 * Hands one block at a time to a worker thread through file_, data_ and size_, guarded by mutex_.
 * write() sets busy_ after the block before is done, and run() clears it once the bytes are handed
 * to the stream. A failure on the thread is kept in ok_ until the next wait() or write() returns
 * it.
 */
#include "host/block_writer.h"

namespace mz7 {

BlockWriter::~BlockWriter() {
  if (!thread_.joinable()) return;
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

// Some streams count a failed write as done and only keep its error.
bool BlockWriter::put(FILE* f, const char* p, size_t n) {
  return fwrite(p, 1, n, f) == n && !ferror(f);
}

bool BlockWriter::write(FILE* f, const char* p, size_t n, bool behind) {
  // Waiting even before a write in place keeps the blocks in order in the file.
  bool ok = wait();
#ifdef __EMSCRIPTEN__
  behind = false;
#endif
  if (!behind) return put(f, p, n) && ok;
  if (!thread_.joinable()) {
    try {
      thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
      return put(f, p, n) && ok;  // no thread to be had: write in place
    }
  }
  {
    std::lock_guard lock(mutex_);
    file_ = f;
    data_ = p;
    size_ = n;
    busy_ = true;
  }
  changed_.notify_all();
  return ok;
}

bool BlockWriter::wait() {
  if (!thread_.joinable()) return true;
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
  bool ok = ok_;
  // Reset so that a failure is reported once.
  ok_ = true;
  return ok;
}

void BlockWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || stop_; });
    if (!busy_) return;
    FILE* f = file_;
    const char* p = data_;
    size_t n = size_;
    lock.unlock();
    bool ok = put(f, p, n);
    lock.lock();
    if (!ok) ok_ = false;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace mz7

// Writes the blocks of the output file on a second thread, so that the
// compiler goes on filling the next block while the last one is copied into
// the file. One block is in flight at a time; the thread is started with the
// second block, so that a small output is written in place and costs no
// thread at all. Builds without threads write every block in place.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>

namespace mz7 {

class BlockWriter {
 public:
  BlockWriter() = default;
  BlockWriter(const BlockWriter&) = delete;
  BlockWriter& operator=(const BlockWriter&) = delete;
  ~BlockWriter();

  // Writes p[0..n) to f: on the thread when `behind` is set, where p must
  // stay untouched until wait() returns; in place otherwise. Waits for the
  // block in flight first. False when a write so far has failed.
  bool write(FILE* f, const char* p, size_t n, bool behind);

  // Waits until the block in flight is in the file; false when any write
  // has failed since the last call of wait().
  bool wait();

 private:
  void run();
  static bool put(FILE* f, const char* p, size_t n);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::thread thread_;
  FILE* file_ = nullptr;
  const char* data_ = nullptr;
  size_t size_ = 0;
  bool busy_ = false;  // a block is handed over and not yet written
  bool stop_ = false;
  bool ok_ = true;
};

}  // namespace mz7

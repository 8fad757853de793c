// The block buffer of a batch run's output file. Characters are gathered
// here and handed to the file's stream a whole block at a time, so that
// writing one costs a store and a count; the stream itself is left without
// a buffer of its own. There are two blocks: while one is being written on
// the writer's thread, the other is filled. A failed write shows when a
// later block is handed on, or at the latest when the unit is detached.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "host/block_writer.h"

namespace mz7 {

class OutBlock {
 public:
  static constexpr size_t SIZE = 1 << 17;
  static constexpr int16_t NONE = -1;

  int16_t unit() const { return unit_; }

  // Starts gathering the text of `unit`, whose stream is `f`.
  void attach(int16_t unit, FILE* f) {
    // Left unset: only what is written into them is ever read.
    if (!buf_) buf_.reset(new char[2 * SIZE]);
    setvbuf(f, nullptr, _IONBF, 0);
    unit_ = unit;
    file_ = f;
    len_ = 0;
    filling_ = buf_.get();
    handed_ = 0;
  }

  // Stores one character of `unit`; false when the block holds another
  // unit's text or is full.
  bool put(int16_t unit, int c) {
    if (unit != unit_ || len_ == SIZE) return false;
    filling_[len_++] = static_cast<char>(c);
    return true;
  }

  // Where the next n characters of `unit` go, or nullptr as for put; they
  // are part of the block once counted with commit.
  char* room(int16_t unit, size_t n) {
    if (unit != unit_ || SIZE - len_ < n) return nullptr;
    return filling_ + len_;
  }
  void commit(size_t n) { len_ += n; }

  // Copies as much of p[0..n) of `unit` as the block has room for and
  // returns how much that was (0 when the block holds another unit's text).
  size_t write(int16_t unit, const char* p, size_t n) {
    if (unit != unit_) return 0;
    size_t k = SIZE - len_ < n ? SIZE - len_ : n;
    // Most runs are a few characters: a loop is cheaper than a call.
    char* to = filling_ + len_;
    if (k <= 16) {
      for (size_t i = 0; i < k; ++i) to[i] = p[i];
    } else {
      memcpy(to, p, k);
    }
    len_ += k;
    return k;
  }

  // Hands the gathered text on to be written, and goes on with the other
  // block; false when a block handed on earlier was not all written. The
  // first block is written in place: an output of one block needs no thread.
  bool spill() {
    if (len_ == 0 || !file_) return true;
    bool ok = writer_.write(file_, filling_, len_, handed_ > 0);
    handed_++;
    filling_ = filling_ == buf_.get() ? buf_.get() + SIZE : buf_.get();
    len_ = 0;
    return ok;
  }

  // Writes all the text gathered so far into the stream before it returns;
  // false when some of it was not written.
  bool flush() {
    bool ok = writer_.wait();
    if (len_ > 0 && file_) ok = writer_.write(file_, filling_, len_, false) && ok;
    len_ = 0;
    return ok;
  }

  // Flushes and stops gathering; false when the last text was not written.
  bool detach() {
    bool ok = flush();
    unit_ = NONE;
    file_ = nullptr;
    return ok;
  }

 private:
  std::unique_ptr<char[]> buf_;  // both blocks, one after the other
  char* filling_ = nullptr;       // the block being filled
  size_t len_ = 0;
  int handed_ = 0;                // blocks handed on since the unit was attached
  BlockWriter writer_;
  int16_t unit_ = NONE;
  FILE* file_ = nullptr;
};

}  // namespace mz7

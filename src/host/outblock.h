// The block buffer of a batch run's output file. Characters are gathered
// here and handed to the file's stream a whole block at a time, so that
// writing one costs a store and a count; the stream itself is left without
// a buffer of its own, and a failed write shows when a block is handed on.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace mz7 {

class OutBlock {
 public:
  static constexpr size_t SIZE = 1 << 15;
  static constexpr int16_t NONE = -1;

  int16_t unit() const { return unit_; }

  // Starts gathering the text of `unit`, whose stream is `f`.
  void attach(int16_t unit, FILE* f) {
    if (!buf_) buf_ = std::make_unique<char[]>(SIZE);
    setvbuf(f, nullptr, _IONBF, 0);
    unit_ = unit;
    file_ = f;
    len_ = 0;
  }

  // Stores one character of `unit`; false when the block holds another
  // unit's text or is full.
  bool put(int16_t unit, int c) {
    if (unit != unit_ || len_ == SIZE) return false;
    buf_[len_++] = static_cast<char>(c);
    return true;
  }

  // Where the next n characters of `unit` go, or nullptr as for put; they
  // are part of the block once counted with commit.
  char* room(int16_t unit, size_t n) {
    if (unit != unit_ || SIZE - len_ < n) return nullptr;
    return buf_.get() + len_;
  }
  void commit(size_t n) { len_ += n; }

  // Copies as much of p[0..n) of `unit` as the block has room for and
  // returns how much that was (0 when the block holds another unit's text).
  size_t write(int16_t unit, const char* p, size_t n) {
    if (unit != unit_) return 0;
    size_t k = SIZE - len_ < n ? SIZE - len_ : n;
    // Most runs are a few characters: a loop is cheaper than a call.
    char* to = buf_.get() + len_;
    if (k <= 16) {
      for (size_t i = 0; i < k; ++i) to[i] = p[i];
    } else {
      memcpy(to, p, k);
    }
    len_ += k;
    return k;
  }

  // Hands the gathered text to the stream; false when it was not all written.
  bool spill() {
    if (len_ == 0 || !file_) return true;
    // Some streams count a failed write as done and only keep its error.
    bool ok = fwrite(buf_.get(), 1, len_, file_) == len_ && !ferror(file_);
    len_ = 0;
    return ok;
  }

  // Spills and stops gathering; false when the last text was not written.
  bool detach() {
    bool ok = spill();
    unit_ = NONE;
    file_ = nullptr;
    return ok;
  }

 private:
  std::unique_ptr<char[]> buf_;
  size_t len_ = 0;
  int16_t unit_ = NONE;
  FILE* file_ = nullptr;
};

}  // namespace mz7

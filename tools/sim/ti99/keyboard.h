// The keyboard matrix behind the TMS9901, fed with keys from a byte source.
//
// Timing, counted in reads of the key's column (a read is a TB or STCR of
// the row bits while that column is selected): a key, with its SHIFT or
// FCTN, is down for the first down_reads reads of its column, then every key
// is up for up_reads reads of that column; the next byte is taken at the
// next read of any column after that. So a scan that reads each column once
// a pass sees each key for down_reads passes and then a release for
// up_reads passes, and a doubled letter arrives twice.
//
// When the source has no bytes left, the run ends ("input exhausted") at
// the first read of the rows that comes exhausted_frames frames or more
// after the first read that found nothing left.
#pragma once

#include <cstdint>
#include <cstdio>
#include <istream>
#include <optional>
#include <string>

namespace mz7::sim::ti99 {

// Where key bytes come from.
class KeySource {
 public:
  // What next() gives when no byte is there yet but more may come (a live
  // keyboard, such as a page's): every key is up meanwhile, and the input
  // is not exhausted.
  static constexpr int later = -2;
  virtual ~KeySource() = default;
  virtual int next() = 0;  // a byte 0..255, -1 when there are no more, or later
};

class StringKeys : public KeySource {
 public:
  explicit StringKeys(std::string bytes) : bytes_(std::move(bytes)) {}
  int next() override { return at_ < bytes_.size() ? uint8_t(bytes_[at_++]) : -1; }

 private:
  std::string bytes_;
  size_t at_ = 0;
};

class StreamKeys : public KeySource {
 public:
  explicit StreamKeys(std::istream& in) : in_(in) {}
  int next() override;

 private:
  std::istream& in_;
};

class FileKeys : public KeySource {
 public:
  explicit FileKeys(std::FILE* in) : in_(in) {}
  int next() override;

 private:
  std::FILE* in_;
};

enum class Modifier : uint8_t { None, Shift, Fctn };

// A place on the matrix: column 0..5, row 0..7.
struct Key {
  uint8_t column = 0, row = 0;
  Modifier modifier = Modifier::None;
  bool operator==(const Key&) const = default;
};

// The key that gives the byte (line feed: ENTER; 8, 9, 11: FCTN S, D, E),
// or none (carriage return and every byte no key gives).
std::optional<Key> key_for(uint8_t byte);

class Keyboard {
 public:
  static constexpr int down_reads = 8;
  static constexpr int up_reads = 8;
  static constexpr uint64_t exhausted_frames = 30;
  static constexpr unsigned modifier_column = 0;
  static constexpr unsigned shift_row = 5, fctn_row = 4;

  void set_source(KeySource* source) { source_ = source; }
  // One read of the rows of `column` in frame `frame`: the row bits, a
  // pressed key 0. Sets `exhausted` when the run should end.
  uint8_t read(unsigned column, uint64_t frame, bool& exhausted);

 private:
  enum class State { Idle, Down, Up, Exhausted };
  void take_next();
  uint8_t rows_of(unsigned column) const;

  KeySource* source_ = nullptr;
  State state_ = State::Idle;
  Key key_;
  int count_ = 0;
  uint64_t empty_since_ = 0;
};

}  // namespace mz7::sim::ti99

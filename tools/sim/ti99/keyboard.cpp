// Bytes to keys on the matrix, and the press-and-release timing.
#include "keyboard.h"

#include <array>
#include <cstring>

namespace mz7::sim::ti99 {

namespace {

// The matrix: the key names of each column, row 0 first ('\n' is ENTER;
// the modifier keys and empty places are '\0').
constexpr std::array<const char*, 6> matrix = {
    "= \n\0\0\0\0\0", ".LO92SWX", ",KI83DEC", "MJU74FRV", "NHY65GTB", "/;P01AQZ",
};

// Characters of SHIFT and FCTN with a key: pairs of (character, key).
constexpr const char* shifted = "!1@2#3$4%5^6&7*8(9)0+=>.<,-/:;";
constexpr const char* with_fctn = "|A`C{F}G?I'O\"P[R]T_U~W\\Z\bS\tD\vE";

// Finds the key by its name, so 'A' gives column 5, row 5. The test for '\0' keeps the empty
// places from matching.
std::optional<Key> place_of(char name, Modifier m) {
  for (uint8_t c = 0; c < matrix.size(); ++c)
    for (uint8_t r = 0; r < 8; ++r)
      if (matrix[c][r] == name && name != '\0') return Key{c, r, m};
  return std::nullopt;
}

// Steps over whole pairs, so only the first of each is compared: '!' in the SHIFT list leads to
// the key '1', column 5, row 4.
std::optional<Key> from_pairs(const char* pairs, char ch, Modifier m) {
  for (size_t i = 0; pairs[i]; i += 2)
    if (pairs[i] == ch) return place_of(pairs[i + 1], m);
  return std::nullopt;
}

}  // namespace

int StreamKeys::next() {
  char ch;
  if (!in_.get(ch)) return -1;
  return uint8_t(ch);
}

int FileKeys::next() {
  int ch = std::getc(in_);
  return ch == EOF ? -1 : ch;
}

std::optional<Key> key_for(uint8_t byte) {
  char ch = char(byte);
  if (byte == '\n') return place_of('\n', Modifier::None);
  // Letters are named in capitals on the matrix: 'a' is the plain key A, and 'A' the same key with
  // SHIFT.
  if (byte >= 'a' && byte <= 'z') return place_of(char(byte - 'a' + 'A'), Modifier::None);
  if (byte >= 'A' && byte <= 'Z') return place_of(ch, Modifier::Shift);
  if (byte >= 0x80 || byte == 0) return std::nullopt;
  if (auto k = from_pairs(shifted, ch, Modifier::Shift)) return k;
  if (auto k = from_pairs(with_fctn, ch, Modifier::Fctn)) return k;
  return place_of(ch, Modifier::None);
}

void Keyboard::take_next() {
  while (source_) {
    int b = source_->next();
    // Must come before the test for a negative value, since later is -2 and would otherwise end
    // the input for good.
    if (b == KeySource::later) return;  // still Idle: asked again at the next read
    if (b < 0) break;
    if (auto k = key_for(uint8_t(b))) {
      key_ = *k;
      state_ = State::Down;
      count_ = 0;
      return;
    }
  }
  state_ = State::Exhausted;
  // Marks the frame as not yet known; read() fills it in, as only it is told the frame.
  empty_since_ = UINT64_MAX;
}

// Pressed rows are 0 bits. For '+', which is SHIFT with '=', both keys lie in column 0, rows 5 and
// 0, giving 0xDE.
uint8_t Keyboard::rows_of(unsigned column) const {
  if (state_ != State::Down) return 0xFF;
  uint8_t rows = 0xFF;
  if (column == key_.column) rows = uint8_t(rows & ~(1u << key_.row));
  if (column == modifier_column && key_.modifier != Modifier::None)
    rows = uint8_t(rows & ~(1u << (key_.modifier == Modifier::Shift ? shift_row : fctn_row)));
  return rows;
}

uint8_t Keyboard::read(unsigned column, uint64_t frame, bool& exhausted) {
  exhausted = false;
  if (state_ == State::Idle) take_next();
  if (state_ == State::Exhausted) {
    if (empty_since_ == UINT64_MAX) empty_since_ = frame;
    // If nothing was left at frame 100, this turns true from frame 130.
    exhausted = frame >= empty_since_ + exhausted_frames;
    return 0xFF;
  }
  // Taken before the count moves the state on, so the eighth read still shows the key down.
  uint8_t rows = rows_of(column);
  // Reads of other columns, the modifier's included, do not advance the timing.
  if (column != key_.column) return rows;
  ++count_;
  if (state_ == State::Down && count_ == down_reads) {
    state_ = State::Up;
    count_ = 0;
  } else if (state_ == State::Up && count_ == up_reads) {
    state_ = State::Idle;
  }
  return rows;
}

}  // namespace mz7::sim::ti99

// The texts of the internal labels, "C$" and the number. A label is
// written where it stands and at every jump or branch to it, so its text
// is formed once, when the label is handed out, by counting on from the
// previous one in decimal; writing it is then one copy of 8 bytes.
#pragma once
#include <cstdint>
#include <cstring>
#include <memory>

#include "output/fixed_line.h"

namespace mz7 {

class LabelTexts {
 public:
  // Forms the texts of every label up to `label` not formed yet.
  void reach(int16_t label) {
    while (count_ <= label) add_next();
  }

  // Stores the text of `label` at `to`, which has room for 8 characters,
  // and returns how many there are. A label never handed out is formed
  // from its number.
  size_t store(char* to, int16_t label) const {
    if (label <= 0 || label >= count_) return fields::store_label(to, label);
    const Text& t = texts_[label];
    memcpy(to, t.c, 8);
    return static_cast<unsigned char>(t.c[LENGTH]);
  }

 private:
  // "C$32767" at the most: 7 characters, and the count in the last byte.
  static constexpr size_t LENGTH = 7;
  struct Text {
    char c[8];
  };
  // Every label number has its place. Left unset when allocated: only the
  // texts formed are read, and the pages of those never reached are never
  // touched.
  static constexpr int CAPACITY = INT16_MAX + 1;

  // The next text is the last one with its last digit counted up; a
  // carry (a 9 there), and the first text, are taken apart.
  void add_next() {
    if (count_ > 0) {
      Text t = texts_[count_ - 1];
      char& last = t.c[static_cast<unsigned char>(t.c[LENGTH]) - 1];
      if (last != '9') {
        last++;
        texts_[count_++] = t;
        return;
      }
    }
    add_carried();
  }

  [[gnu::noinline]] void add_carried() {
    if (count_ == 0) {
      texts_.reset(new Text[CAPACITY]);
      texts_[0] = Text{{'C', '$', '0', 0, 0, 0, 0, 3}};
      count_ = 1;
      return;
    }
    Text t = texts_[count_ - 1];
    size_t len = static_cast<unsigned char>(t.c[LENGTH]);
    size_t i = len - 1;
    while (i >= 2 && t.c[i] == '9') t.c[i--] = '0';
    if (i >= 2) {
      t.c[i]++;
    } else {
      // All nines: one digit more, a 1 before the zeros.
      t.c[2] = '1';
      t.c[len] = '0';
      t.c[LENGTH] = static_cast<char>(len + 1);
    }
    texts_[count_++] = t;
  }

  std::unique_ptr<Text[]> texts_;  // by label number, from 0
  int count_ = 0;                  // texts formed
};

}  // namespace mz7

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
  // Forms the texts of every label up to `label` not formed yet. Labels
  // are handed out in order, so mostly `label` is the next one.
  void reach(int16_t label) {
    if (label == count_ && count_ > 0) {
      add_next();
      return;
    }
    reach_from_start(label);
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

  [[gnu::noinline]] void reach_from_start(int16_t label) {
    if (count_ == 0) {
      texts_.reset(new Text[CAPACITY]);
      next_ = Text{{'C', '$', '0', 0, 0, 0, 0, 3}};
    }
    while (count_ <= label) add_next();
  }

  // Stores the next text and counts it on: its last digit up, a carry (a
  // 9 there) taken apart.
  void add_next() {
    texts_[count_++] = next_;
    char& last = next_.c[static_cast<unsigned char>(next_.c[LENGTH]) - 1];
    if (last != '9') last++;
    else carry();
  }

  [[gnu::noinline]] void carry() {
    size_t len = static_cast<unsigned char>(next_.c[LENGTH]);
    size_t i = len - 1;
    while (i >= 2 && next_.c[i] == '9') next_.c[i--] = '0';
    if (i >= 2) {
      next_.c[i]++;
    } else {
      // All nines: one digit more, a 1 before the zeros.
      next_.c[2] = '1';
      next_.c[len] = '0';
      next_.c[LENGTH] = static_cast<char>(len + 1);
    }
  }

  std::unique_ptr<Text[]> texts_;  // by label number, from 0
  int count_ = 0;                  // texts formed
  Text next_ = {};                 // the text of label count_
};

}  // namespace mz7

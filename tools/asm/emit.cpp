// The location counter and the module's output: bytes, words, words the
// linker completes, and jumps. Both passes move the counter identically;
// only the second writes.
#include "assembler.h"

namespace mz7::as {

bool ModuleAssembler::room_for(uint32_t count) {
  if (loc_ + uint64_t(count) <= 0x10000) return true;
  if (!overflow_) {
    overflow_ = true;
    error_now("program does not fit in memory");
  }
  loc_ = 0x10000;
  return false;
}

void ModuleAssembler::align() {
  if (loc_ & 1) reserve(1);
}

void ModuleAssembler::reserve(uint32_t count) {
  if (room_for(count)) loc_ += count;
}

void ModuleAssembler::emit_byte(uint8_t byte) {
  if (!room_for(1)) return;
  if (pass_ == 2) memory_[loc_] = byte;
  ++loc_;
}

void ModuleAssembler::emit_word(uint16_t word) {
  emit_byte(uint8_t(word >> 8));
  emit_byte(uint8_t(word & 0xFF));
}

// A word operand: absolute values go in as they are (if they fit in 16
// bits); relocatable and external ones are left to the linker.
void ModuleAssembler::emit_value(const std::optional<Value>& value) {
  if (value && pass_ == 2) {
    if (value->is_abs()) {
      if (value->num < -32768 || value->num > 0xFFFF) error("value out of range (-32768..65535)");
    } else if (loc_ + 2 <= 0x10000) {
      module_.fixups.push_back(Fixup{Fixup::Kind::Word, loc_, 0, *value, line_});
    }
  }
  emit_word(value && value->is_abs() ? word_of(value->num) : 0);
}

// A jump: the displacement counts words from the word after the jump. A
// target in this module is known now; absolute and external targets are
// completed by the linker.
void ModuleAssembler::emit_jump(uint16_t bits, const std::optional<Value>& target) {
  uint16_t word = bits;
  if (target && pass_ == 2) {
    if (target->kind == Value::Kind::Rel) {
      int64_t distance = target->num - (int64_t(start_) + 2);
      if (distance & 1) error("jump to an odd address");
      else if (distance < -256 || distance > 254) error("jump out of range");
      else word = uint16_t(bits | (uint16_t(distance / 2) & 0xFF));
    } else if (loc_ + 2 <= 0x10000) {
      module_.fixups.push_back(Fixup{Fixup::Kind::Jump, loc_, bits, *target, line_});
    }
  }
  emit_word(word);
}

}  // namespace mz7::as

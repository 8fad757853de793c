// The status bits that compare a result with zero, made when compiling,
// and the carry and overflow worked out when read.
#include "exec.h"

namespace mz7::sim::detail {

namespace {

constexpr uint16_t compare_with_zero(uint16_t v) {
  if (v == 0) return ST_EQ;
  return int16_t(v) > 0 ? uint16_t(ST_LGT | ST_AGT) : uint16_t(ST_LGT);
}

constexpr std::array<uint16_t, 65536> make_word_table() {
  std::array<uint16_t, 65536> t{};
  for (unsigned v = 0; v < t.size(); ++v) t[v] = compare_with_zero(uint16_t(v));
  return t;
}

// A byte compares as its sign-extended word does.
constexpr std::array<uint16_t, 256> make_byte_table() {
  std::array<uint16_t, 256> t{};
  for (unsigned v = 0; v < t.size(); ++v)
    t[v] = uint16_t(compare_with_zero(uint16_t(int16_t(int8_t(v)))) | parity(uint8_t(v)));
  return t;
}

}  // namespace

constinit const std::array<uint16_t, 65536> word_vs_zero = make_word_table();
constinit const std::array<uint16_t, 256> byte_vs_zero = make_byte_table();

void settle_carry_now(Cpu& c) {
  uint16_t a = uint16_t(c.carry_value >> 16), b = uint16_t(c.carry_value), cv = 0;
  if (c.carry_value & CARRY_OF_SUB)
    sub<uint16_t>(a, b, cv);
  else
    add<uint16_t>(a, b, cv);
  c.st = uint16_t((c.st & ~(ST_C | ST_OV)) | cv);
  c.carry_value = 0;
}

}  // namespace mz7::sim::detail

// Values of assembly-time expressions: absolute numbers, offsets into the
// module being assembled (relocatable) and references to names of other
// modules (external, plus an absolute addend), with the arithmetic that is
// allowed between them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace mz7::as {

struct Value {
  enum class Kind : uint8_t { Abs, Rel, Ext };
  Kind kind = Kind::Abs;
  int64_t num = 0;  // the number, the module offset, or the addend to ext
  std::string ext;  // the REF'd name when kind is Ext

  static Value absolute(int64_t n) { return Value{Kind::Abs, n, {}}; }
  static Value relocatable(int64_t n) { return Value{Kind::Rel, n, {}}; }
  static Value external(std::string name) { return Value{Kind::Ext, 0, std::move(name)}; }
  bool is_abs() const { return kind == Kind::Abs; }
};

// a + b and a - b; nullopt when the kinds may not be combined that way.
std::optional<Value> add(const Value& a, const Value& b);
std::optional<Value> subtract(const Value& a, const Value& b);

// The low 16 bits of n, as the machine stores it.
inline uint16_t word_of(int64_t n) { return uint16_t(uint64_t(n) & 0xFFFFu); }

}  // namespace mz7::as

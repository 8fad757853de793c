// Arithmetic between absolute, relocatable and external values.
#include "value.h"

namespace mz7::as {

std::optional<Value> add(const Value& a, const Value& b) {
  if (a.is_abs()) {
    Value r = b;
    r.num = a.num + b.num;
    return r;
  }
  if (b.is_abs()) {
    Value r = a;
    r.num = a.num + b.num;
    return r;
  }
  return std::nullopt;  // two relocatable or external terms
}

std::optional<Value> subtract(const Value& a, const Value& b) {
  if (b.is_abs()) {
    Value r = a;
    r.num = a.num - b.num;
    return r;
  }
  if (a.kind == Value::Kind::Rel && b.kind == Value::Kind::Rel)
    return Value::absolute(a.num - b.num);  // distance inside one module
  return std::nullopt;
}

}  // namespace mz7::as

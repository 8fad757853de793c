// The expression reader: symbols, "$", decimal, ">" hexadecimal and quoted
// character constants, joined by binary "+" and "-" (with unary signs),
// evaluated left to right.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "value.h"

namespace mz7::as {

// Finds a name's value; nullopt when the name is not (yet) known.
using Resolver = std::function<std::optional<Value>(std::string_view name)>;

struct EvalResult {
  std::optional<Value> value;  // set on success
  std::string error;           // why not, otherwise
  std::string unknown;         // the first name the resolver did not know
};

// Evaluates text; "$" is the relocatable value here.
EvalResult evaluate(std::string_view text, const Resolver& resolve, int64_t here);

// The symbol names an expression mentions (register names excluded), in
// order, as the reader would see them; malformed text gives what it can.
std::vector<std::string_view> symbol_names(std::string_view text);

}  // namespace mz7::as

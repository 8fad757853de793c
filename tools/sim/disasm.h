// One TMS9900 instruction as assembly text, for the symbol trace.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace mz7::sim {

// The instruction at `at` whose first word is `op`; `word` reads the words
// after it (operands), `name` turns an address into a label ("" for none).
std::string disassemble(uint16_t at, uint16_t op, const std::function<uint16_t(uint16_t)>& word,
                        const std::function<std::string(uint16_t)>& name);

}  // namespace mz7::sim

// The address of a stack variable into R8. Apart from the other patterns
// (codegen/gen.cpp) so that the one caller, the operand level, has it
// built in: nearly every operand that names a local writes it.
#pragma once
#include "common/compiler.h"

namespace mz7 {

namespace frame {

using fields::FixedLines;

// R14 plus the variable's offset, which 0 and 2 take no instruction or a
// short one for; other offsets complete the line.
inline constexpr FixedLines ADDRESS{{"MOV", "R14, R8", "14, 8", "*   Get Address of Symbol to (Step 1)"}};
inline constexpr FixedLines ADDRESS_2{{"MOV", "R14, R8", "14, 8", "*   Get Address of Symbol to (Step 1)"},
                                      {"INCT", "R8", "8", "*   Get Address of Symbol (Step 2)"}};
inline constexpr FixedLines ADDRESS_ADD =
    FixedLines::start({"MOV", "R14, R8", "14, 8", "*   Get Address of Symbol to (Step 1)"}, {"AI", "R8, ", "8, "});

}  // namespace frame

[[gnu::always_inline]] inline void Compiler::getloc(const unsigned char* sym) {
  int16_t k = static_cast<int16_t>(getint(sym + OFFSET) - gen.stkp);
  if (k == 0) {
    put_lines(frame::ADDRESS);
    return;
  }
  if (k == 2) {
    put_lines(frame::ADDRESS_2);
    return;
  }
  put_number_line(frame::ADDRESS_ADD, k, "*   Get Address of Symbol (Step 2)");
}

}  // namespace mz7

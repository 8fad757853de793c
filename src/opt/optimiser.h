// The optimiser behind -O: a function's assembly text in, the same
// function's improved text out.
#pragma once
#include <string>

namespace mz7::opt {

// Returns the improved text of a function body (whole lines, each ended by
// a line feed), or the text unchanged when the optimiser cannot take it
// apart or could not write it back within the reach of its jumps. `rtext`:
// registers are written with a leading R.
std::string optimise_function(const std::string& text, bool rtext);

}  // namespace mz7::opt

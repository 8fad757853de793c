// The screen as text: one line a row, a character a cell.
#pragma once

#include <string>

#include "vdp.h"

namespace mz7::sim::ti99 {

// Text mode gives 40 columns, graphics mode I 32, 24 rows each: the cell's
// code as ASCII when printable, '.' otherwise, trailing blanks trimmed.
// With the display off or in a mode not modelled, returns false and says
// why.
bool screen_text(const Vdp& vdp, std::string& text, std::string& why);

}  // namespace mz7::sim::ti99

// Mapping a position in a preprocessed line back to the original line.
#pragma once
#include <string>

namespace mz7::diag {

// The byte offset in the raw line `raw` of the character that became
// position `target` of the preprocessed line, reading `raw` from offset
// `from_raw`, which became position `from_out`. A position past the end
// maps to the end of the raw line.
int raw_offset(const unsigned char* raw, int from_raw, int from_out, int target);

// The 1-based column of byte `index` of `text` as an editor shows it: tabs
// go to the next multiple of 8.
// `start` is the column (0-based) that text begins at.
int display_column(const std::string& text, int index, int start = 0);

}  // namespace mz7::diag

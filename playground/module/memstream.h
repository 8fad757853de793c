// C streams over memory, for running the tool chain in a page where there
// is no file system: one stream reads a copy of a text, the other appends
// everything written to it to a string.
#pragma once

#include <cstdio>
#include <string>

namespace mz7::play {

// A read-only stream over a copy of text; nullptr if it cannot be made.
FILE* open_text_reader(const std::string& text);

// A write-only stream that appends to *target until it is closed; target
// must outlive the stream.
FILE* open_text_writer(std::string* target);

}  // namespace mz7::play

// The run-time library that every compiled program is linked with: the
// texts of the runtime/*.asm modules, embedded at build time, and the order
// in which they are linked around a program.
#pragma once

#include <string>
#include <vector>

#include "../asm/asm.h"

namespace mz7::run {

struct RuntimeModule {
  const char* name;  // file name, e.g. "crt.asm"
  const char* text;  // the whole source text
};

// Every module in the order of the build's list (generated file).
extern const RuntimeModule RUNTIME_MODULES[];
extern const int RUNTIME_MODULE_COUNT;

// The modules linked after the program: the stack limit, which must lie
// above the end of everything else.
inline bool links_last(const std::string& name) { return name == "limit.asm"; }

// The sources of a whole program: the library's modules (the start-up
// module first, so the run begins at the link origin), the program's
// modules, then the stack limit.
std::vector<as::Source> with_runtime(const std::vector<as::Source>& program);

}  // namespace mz7::run

// The run-time libraries that compiled programs are linked with: the texts
// of the runtime/ modules, embedded at build time, and the order in which
// they are linked around a program. There is one library per target: the
// bare simulator's, and the TI-99/4A's (runtime/ti99/ with the modules
// that both share).
#pragma once

#include <string>
#include <vector>

#include "../asm/asm.h"

namespace mz7::run {

struct RuntimeModule {
  const char* name;  // file name, e.g. "crt.asm"
  const char* text;  // the whole source text
};

enum class Target { Bare, Ti99 };

// Every module of each library in the order of the build's lists
// (generated file). The TI-99/4A list also holds the include file that
// declares the machine library, which is written out but not linked.
extern const RuntimeModule RUNTIME_MODULES[];
extern const int RUNTIME_MODULES_COUNT;
extern const RuntimeModule TI99_RUNTIME_MODULES[];
extern const int TI99_RUNTIME_MODULES_COUNT;

struct RuntimeLibrary {
  const RuntimeModule* modules;
  int count;
};

inline RuntimeLibrary runtime_library(Target target) {
  if (target == Target::Ti99) return {TI99_RUNTIME_MODULES, TI99_RUNTIME_MODULES_COUNT};
  return {RUNTIME_MODULES, RUNTIME_MODULES_COUNT};
}

// The modules linked after the program: the stack limit, which must lie
// above the end of everything else.
inline bool links_last(const std::string& name) { return name == "limit.asm"; }

// Whether a library file is assembled at all (include files are not).
inline bool is_module(const std::string& name) {
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".asm") == 0;
}

// The sources of a whole program: the library's modules (the start-up
// module first, so the run begins at the link origin), the program's
// modules, then the stack limit.
std::vector<as::Source> with_runtime(const std::vector<as::Source>& program, Target target = Target::Bare);

}  // namespace mz7::run

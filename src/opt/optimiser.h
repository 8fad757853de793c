// The optimiser behind -O: a function's assembly text in, the same
// function's improved text out.
#pragma once
#include <map>
#include <string>

namespace mz7::opt {

// What the optimiser keeps from one function to the next of a compilation:
// the functions written with a direct entry ("NAME$", see calls.cpp), each
// with whether that entry expects R8 to hold the last argument.
struct Unit {
  std::map<std::string, bool> direct;
};

// Returns the improved text of a function body (whole lines, each ended by
// a line feed), or the text unchanged when the optimiser cannot take it
// apart or could not write it back within the reach of its jumps. `rtext`:
// registers are written with a leading R. With a unit, calls of the
// functions it names go to their direct entries, and a function that
// calls itself gets one (and is named in the unit).
// `name` is the function's label (written before the text).
std::string optimise_function(const std::string& text, bool rtext, Unit* unit = nullptr,
                              const std::string& name = "");

}  // namespace mz7::opt

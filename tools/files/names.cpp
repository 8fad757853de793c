/*
 * Checks, steps and pads the short file names used on the disk and in program files.
 */
#include "names.h"

namespace mz7::files {

std::string check_ti_name(const std::string& name, const std::string& what) {
  if (name.empty()) return "the " + what + " is empty";
  if (name.size() > kMaxNameLength)
    return "the " + what + " '" + name + "' is longer than 10 characters";
  // Taking each character as unsigned makes bytes above 127 fail the upper bound instead of
  // turning negative.
  for (unsigned char c : name) {
    if (c == '.') return "the " + what + " '" + name + "' holds a '.'";
    if (c == ' ') return "the " + what + " '" + name + "' holds a blank";
    if (c < 33 || c > 126) return "the " + what + " holds a character outside printable ASCII";
  }
  return "";
}

// There is no carry: PROG1 becomes PROG2, but PROG9 becomes PROG:. An empty name stays empty.
std::string step_name(const std::string& name) {
  std::string next = name;
  if (!next.empty()) next.back() = char(uint8_t(next.back()) + 1);
  return next;
}

std::string padded_name(const std::string& name) {
  std::string p = name.substr(0, kMaxNameLength);
  p.resize(kMaxNameLength, ' ');
  return p;
}

}  // namespace mz7::files

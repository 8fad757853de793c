// Shared by the TI-99/4A machine's tests: programs written in assembly,
// linked at >A000 and run on the machine.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "asm/asm.h"
#include "sim/ti99/machine.h"

namespace mz7::sim::ti99::test {

constexpr uint16_t ORIGIN = 0xA000;

inline std::unique_ptr<Image> assemble(const std::string& text, uint16_t origin = ORIGIN) {
  as::LinkOptions o;
  o.origin = origin;
  as::LinkResult r = as::assemble_and_link({as::Source{"t.asm", text}}, o);
  std::string msgs;
  for (const auto& d : r.diagnostics) msgs += as::format(d) + "\n";
  EXPECT_TRUE(r.ok) << msgs;
  return std::make_unique<Image>(r.image);
}

// A machine with the program loaded.
inline std::unique_ptr<Machine> boot(const std::string& text) {
  auto m = make_machine();
  std::string why = m->load_image(*assemble(text));
  EXPECT_EQ(why, "");
  return m;
}

// The end of a program: the exit status at >83C2 with the marker, then reset.
inline std::string exit_with(const std::string& status_reg) {
  return "        MOV  " + status_reg + ",@>83C2\n        LI   R0,>4D37\n        MOV  R0,@>83C0\n"
         "        BLWP @>0000\n";
}

}  // namespace mz7::sim::ti99::test

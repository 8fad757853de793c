// Shared by the simulator's tests: a host on strings and a processor with
// code placed at >0100 and its workspace at >8300.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim/sim.h"

namespace mz7::sim::test {

constexpr uint16_t CODE = 0x0100;
constexpr uint16_t WS = 0x8300;

struct StringHost : Host {
  std::string input, out, err;
  size_t at = 0;
  int get_byte() override { return at < input.size() ? uint8_t(input[at++]) : -1; }
  void put_byte(int b) override { out += char(b); }
  void put_err_byte(int b) override { err += char(b); }
};

using Regs = std::vector<std::pair<int, uint16_t>>;        // register, value
using Words = std::vector<std::pair<uint16_t, uint16_t>>;  // address, value

// The processor is large (64K of memory): keep it on the heap.
inline std::unique_ptr<Cpu> make_cpu(const std::vector<uint16_t>& code, const Regs& regs = {},
                                     const Words& words = {}, uint16_t st = 0) {
  auto c = std::make_unique<Cpu>();
  c->pc = CODE;
  c->wp = WS;
  c->st = st;
  for (size_t i = 0; i < code.size(); ++i) c->write_word(uint16_t(CODE + 2 * i), code[i]);
  for (auto [r, v] : regs) c->set_reg(r, v);
  for (auto [a, v] : words) c->write_word(a, v);
  return c;
}

}  // namespace mz7::sim::test

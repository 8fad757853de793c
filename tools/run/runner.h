// Linking a compiled program with the run-time library and running it in
// the simulator, with the program's standard streams on host streams.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "../asm/asm.h"
#include "../sim/sim.h"
#include "common/symbol_map.h"
#include "runtime.h"

namespace mz7::run {

// Assembles the program's text (named name in diagnostics) and links it
// with the target's run-time library: at >0100 for the bare simulator, at
// >A000 (the high memory expansion) for the TI-99/4A.
as::LinkResult link_program(const std::string& name, const std::string& assembly, Target target = Target::Bare);

// The simulator's host trap on three C streams. When the input is a
// terminal, pending output is flushed before each read, so prompts show.
class StreamHost : public sim::Host {
 public:
  StreamHost(FILE* in, FILE* out, FILE* err);
  int get_byte() override;
  void put_byte(int b) override;
  void put_err_byte(int b) override;
  std::string output_lost() const override { return lost_; }
  void name_address(uint16_t addr) override;
  const SymbolMap* symbols = nullptr;  // names a run-time stop's function
  // Writes out what the streams hold; false (and output_lost() says why)
  // when some of it could not be written.
  bool flush();

 private:
  void check(FILE* f, int put);
  std::string lost_;
  FILE* in_;
  FILE* out_;
  FILE* err_;
  bool interactive_;
};

struct RunOutcome {
  sim::Stop stop = sim::Stop::Running;
  int status = 0;        // the program's exit status, low 8 bits, when Exited
  uint64_t steps = 0;    // instructions executed
  uint64_t cycles = 0;   // processor cycles
  std::string message;   // why the run stopped, when it did not exit
  uint16_t stop_at = 0;  // the instruction that overflowed the stack, for StackOverflow
};

// The lowest address the stack may reach: the first past the linked
// program. The run-time library's check at each call stops a stack that
// goes below C$SLIM, 256 bytes above it; a frame reserved without a call
// (a function's locals) can jump past both, and the simulator watches for
// that. 0 when the image has no C$SLIM.
uint16_t stack_floor(const Image& image);

// Loads the image and runs it until it exits or stops, or until max_steps
// instructions have run; with the stack pointer watched against the
// image's stack floor when it has one.
RunOutcome run_image(const Image& image, sim::Host& host, uint64_t max_steps);

}  // namespace mz7::run

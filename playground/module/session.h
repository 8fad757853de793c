// What the page asks of the tool chain, as one object that the page holds:
// compile a source held in memory, link the assembly with the run-time
// library, and run the program in short slices so that the page stays
// responsive and can stop it. Nothing here knows about the browser; the
// bindings in bindings.cpp only expose it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../../tools/common/image.h"
#include "../../tools/sim/sim.h"

namespace mz7::play {

struct CompileOutput {
  int status = 0;        // the compiler's exit status: 0 ok, 1 errors, 2 usage
  std::string assembly;  // the output file's text
  std::string messages;  // everything the compiler wrote on standard error
};

// Compiles source as a file called name (a plain file name; anything else
// is replaced by "prog.c") with the given compiler options. Include files
// cannot be opened: the page has no file system.
CompileOutput compile_source(const std::string& name, const std::string& source,
                             const std::vector<std::string>& options);

// Where a run stands after a slice.
enum class RunState {
  Idle,      // nothing loaded, or the program was stopped
  Running,   // the slice ended with the program still running
  Exited,    // the program ended; status holds its exit status
  Stopped,   // the simulator stopped it (illegal instruction, IDLE, ...)
};

const char* state_name(RunState s);

struct RunReport {
  RunState state = RunState::Idle;
  int status = 0;        // exit status (low 8 bits) when Exited
  uint64_t steps = 0;    // instructions so far
  uint64_t cycles = 0;   // processor cycles so far
  std::string message;   // why it stopped, when Stopped
};

// A program run on the bare machine, with its standard input given in
// full beforehand and its output collected.
class Session {
 public:
  Session();
  ~Session();

  // Assembles and links assembly (named name in messages) with the
  // run-time library. Returns the assembler's and linker's messages, empty
  // when the program is ready to run.
  std::string link(const std::string& name, const std::string& assembly);

  // Starts the linked program with input as its standard input.
  bool start_bare(const std::string& input);

  // Runs at most max_steps more instructions.
  RunReport run(uint64_t max_steps);

  // Ends the run; a later run() reports Idle.
  void stop();

  // The program's standard output and standard error since the last call.
  std::string take_output();
  std::string take_errors();

 private:
  class BareHost;
  bool linked_ = false;
  Image image_;
  std::unique_ptr<sim::Cpu> cpu_;
  std::unique_ptr<BareHost> host_;
  RunReport last_;
};

}  // namespace mz7::play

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
#include "runtime.h"

namespace mz7::sim::ti99 {
class Machine;
}

namespace mz7::play {

struct CompileOutput {
  int status = 0;        // the compiler's exit status: 0 ok, 1 errors, 2 usage
  std::string assembly;  // the output file's text
  std::string messages;  // everything the compiler wrote on standard error
};

// Compiles source as a file called name (a plain file name; anything else
// is replaced by "prog.c") with the given compiler options. The page has
// no file system: the only files that can be included are the run-time
// libraries' own include files (such as the TI-99/4A's ti99.h).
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

// The TI file name for a program called name (a source's file name): its
// base name in capitals, cut to what a TI name holds, with the characters
// a TI name cannot have left out; "PROGRAM" when nothing is left.
std::string ti_name(const std::string& name);

// The picture of the TI-99/4A's screen.
constexpr int screen_width = 256, screen_height = 192;

// A program run on the bare machine, with its standard input given in
// full beforehand and its output collected, or on the TI-99/4A, with keys
// pressed while it runs and its screen as the output.
class Session {
 public:
  Session();
  ~Session();

  // Assembles and links assembly (named name in messages) with the
  // target's run-time library. Returns the assembler's and linker's
  // messages, empty when the program is ready to run.
  std::string link(const std::string& name, const std::string& assembly, run::Target target);

  // Starts the program linked for the bare machine with input as its
  // standard input.
  bool start_bare(const std::string& input);

  // Starts the program linked for the TI-99/4A.
  bool start_ti99();
  // Keys typed on the page, one byte a key, pressed in turn as the
  // program scans the keyboard.
  void press_keys(const std::string& bytes);

  // Runs at most max_steps more instructions.
  RunReport run(uint64_t max_steps);
  // On the TI-99/4A: runs until the start of frame `frame` (frames of
  // 1/60 s of the machine's time since the start), or at most max_steps
  // instructions; so the page can keep the machine's pace.
  RunReport run_to_frame(uint64_t frame, uint64_t max_steps);
  uint64_t frame() const;

  // Ends the run; a later run() reports Idle.
  void stop();

  // The program's standard output and standard error since the last call
  // (bare machine).
  std::string take_output();
  std::string take_errors();

  // The TI-99/4A's screen: RGBA bytes, row by row, screen_width by
  // screen_height; and as text (empty when the display shows no text).
  std::string screen_rgba() const;
  std::string screen_text() const;

  // The linked program in the image file form that mz7-as writes and
  // mz7-sim reads; empty when nothing is linked.
  std::string image_file() const;

  // For a program linked for the TI-99/4A: a disk image holding its E/A 5
  // program files, and an 8 KB cartridge ROM image that starts it from the
  // console's menu, both named after name. Each returns the bytes, or
  // empty bytes and why not in why.
  std::string disk_image(const std::string& name, std::string& why) const;
  std::string cartridge(const std::string& name, std::string& why) const;

 private:
  class BareHost;
  class LiveKeys;
  RunReport report(sim::Stop stop, const sim::Cpu& cpu, int status);
  bool linked_ = false;
  run::Target target_ = run::Target::Bare;
  Image image_;
  std::unique_ptr<sim::Cpu> cpu_;
  std::unique_ptr<BareHost> host_;
  std::unique_ptr<sim::ti99::Machine> machine_;
  std::unique_ptr<LiveKeys> keys_;
  RunReport last_;
};

}  // namespace mz7::play

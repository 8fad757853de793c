// Link and run: the library around the program, the simulator on the
// host's streams.
#include "runner.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "../sim/stack_guard.h"
#include "runtime.h"

namespace mz7::run {

as::LinkResult link_program(const std::string& name, const std::string& assembly, Target target) {
  as::LinkOptions opts;
  opts.origin = target == Target::Ti99 ? 0xA000 : 0x0100;
  return as::assemble_and_link(with_runtime({{name, assembly}}, target), opts);
}

StreamHost::StreamHost(FILE* in, FILE* out, FILE* err)
    : in_(in), out_(out), err_(err), interactive_(isatty(fileno(in)) != 0) {}

// A byte comes back as 0..255; end of input and a read error both come back as -1, which the trap
// turns into >FFFF in R1.
int StreamHost::get_byte() {
  if (interactive_) std::fflush(out_);
  int c = std::getc(in_);
  return c == EOF ? -1 : c;
}

// Notes the first write that failed, with the system's reason.
void StreamHost::check(FILE* f, int put) {
  // The first reason is kept and later ones are dropped. EIO stands in when errno is still 0, as
  // strerror(0) would describe a success.
  if (lost_.empty() && (put == EOF || std::ferror(f))) lost_ = std::strerror(errno ? errno : EIO);
}

void StreamHost::put_byte(int b) {
  // A successful call may leave errno alone, so an old value is cleared before it can pass for
  // this write's reason.
  errno = 0;
  check(out_, std::putc(b & 0xFF, out_));
}

// Standard output is flushed first so that the two streams keep their
// order on a terminal.
void StreamHost::put_err_byte(int b) {
  errno = 0;
  check(out_, std::fflush(out_));
  check(err_, std::putc(b & 0xFF, err_));
}

void StreamHost::name_address(uint16_t addr) {
  if (!symbols) return;
  for (char ch : symbols->in_function(addr)) put_err_byte(static_cast<unsigned char>(ch));
}

// The streams may buffer, so a write error can first show here although each put_byte went well.
bool StreamHost::flush() {
  errno = 0;
  check(out_, std::fflush(out_));
  errno = 0;
  check(err_, std::fflush(err_));
  return lost_.empty();
}

// With C$SLIM at >2100 the floor is >2000. At >0080 the subtraction would wrap to >FF80, so the
// result is 0, which run_image takes as no floor.
uint16_t stack_floor(const Image& image) {
  constexpr uint16_t GUARD_BYTES = 256;  // the BSS in front of C$SLIM
  auto it = image.symbols.find("C$SLIM");
  return it == image.symbols.end() || it->second < GUARD_BYTES ? 0 : uint16_t(it->second - GUARD_BYTES);
}

RunOutcome run_image(const Image& image, sim::Host& host, uint64_t max_steps) {
  auto cpu = std::make_unique<sim::Cpu>();
  cpu->load(image);
  RunOutcome r;
  std::unique_ptr<sim::StackGuard> guard;
  // The guard refers to the Cpu and is declared after it, so it is destroyed first.
  if (uint16_t floor = stack_floor(image)) guard = std::make_unique<sim::StackGuard>(*cpu, floor);
  r.stop = cpu->run(host, max_steps);
  r.steps = cpu->steps;
  r.cycles = cpu->cycles;
  switch (r.stop) {
    case sim::Stop::Exited:
      // An exit status of -1 becomes 255, and 256 becomes 0.
      r.status = cpu->exit_status & 0xFF;
      break;
    case sim::Stop::StepLimit:
      r.message = "step limit of " + std::to_string(max_steps) + " instructions reached";
      break;
    case sim::Stop::Idle:
      r.message = "IDLE executed";
      break;
    case sim::Stop::StackOverflow:
      r.message = cpu->message;
      r.stop_at = guard->tripped_at();
      break;
    default:
      r.message = cpu->message.empty() ? "stopped" : cpu->message;
      break;
  }
  return r;
}

}  // namespace mz7::run

// The page's compile, link and run steps on the tool chain's libraries.
#include "session.h"

#include <cctype>
#include <utility>

#include <deque>
#include <sstream>

#include "compile.h"
#include "files/cartridge.h"
#include "files/disk.h"
#include "files/ea5.h"
#include "files/names.h"
#include "memstream.h"
#include "runner.h"
#include "sim/ti99/keyboard.h"
#include "sim/ti99/machine.h"
#include "sim/ti99/render.h"
#include "sim/ti99/screen_text.h"

namespace mz7::play {

namespace {

// A name the compiler can show in its messages: no folders, no options.
std::string plain_name(const std::string& name) {
  // A leading dash could be read as an option. Slashes and spaces fail the character test below,
  // so "a/b.c" becomes "prog.c".
  bool ok = !name.empty() && name.size() <= 64 && name[0] != '-' && name[0] != '.';
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-')) ok = false;
  return ok ? name : "prog.c";
}

// The text of a library include file called name, or nullptr.
const char* library_include(const std::string& name) {
  // The TI-99/4A library is searched first, so its text wins if both have a file of the same name.
  // Entries that is_module accepts are passed over, so they cannot be included.
  for (run::Target t : {run::Target::Ti99, run::Target::Bare}) {
    run::RuntimeLibrary lib = run::runtime_library(t);
    for (int i = 0; i < lib.count; ++i)
      if (!run::is_module(lib.modules[i].name) && name == lib.modules[i].name) return lib.modules[i].text;
  }
  return nullptr;
}

}  // namespace

std::string ti_name(const std::string& name) {
  // Cuts at the first dot, or keeps the whole name when there is none: "my prog.v2.c" gives "my
  // prog" and then "MYPROG", while ".c" gives an empty base and so "PROGRAM".
  std::string base = name.substr(0, name.find('.'));
  std::string out;
  for (char c : base) {
    if (out.size() == files::kMaxNameLength) break;
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    // Bytes from 0x80 up are dropped whether char is signed or not: they are negative and fail the
    // first test, or large and fail the second.
    if (c > ' ' && c < 0x7F) out += c;
  }
  return out.empty() ? "PROGRAM" : out;
}

const char* state_name(RunState s) {
  switch (s) {
    case RunState::Idle: return "idle";
    case RunState::Running: return "running";
    case RunState::Exited: return "exited";
    case RunState::Stopped: return "stopped";
  }
  return "idle";
}

CompileOutput compile_source(const std::string& name, const std::string& source,
                             const std::vector<std::string>& options) {
  const std::string file = plain_name(name);
  // Serves the compiler's file opens from memory. Opening for writing is refused, and the source's
  // own name is tried before the library, so a source named like a library header hides it. Each
  // open makes a new reader that starts at the first byte.
  FileOpener open_input = [&](const char* wanted, const char* mode) -> FILE* {
    if (mode[0] != 'r') return nullptr;
    if (file == wanted) return open_text_reader(source);
    if (const char* text = library_include(wanted)) return open_text_reader(text);
    return nullptr;
  };
  CompileOutput out;
  FILE* in = open_text_reader("");
  FILE* err = open_text_writer(&out.messages);
  if (!in || !err) {
    if (in) std::fclose(in);
    if (err) std::fclose(err);
    out.status = 2;
    // Set after err is closed, because that stream appends to this same string.
    out.messages = "cannot make the compiler's streams\n";
    return out;
  }
  std::vector<std::string> args = options;
  args.push_back("--");
  args.push_back(file);
  run::CompileResult r = run::compile_c(args, in, err, open_input, "mz7");
  std::fclose(in);
  // Closing flushes what stdio still buffers into out.messages, so it must come before out is
  // returned; the stream also holds a pointer into out.
  std::fclose(err);
  out.status = r.status;
  out.assembly = std::move(r.assembly);
  return out;
}

// Standard input from a text given in full; output and errors collected.
class Session::BareHost : public sim::Host {
 public:
  explicit BareHost(std::string input) : input_(std::move(input)) {}
  int get_byte() override {
    // The cast keeps byte 0xFF as 255, distinct from the -1 that marks the end of input.
    return at_ < input_.size() ? static_cast<unsigned char>(input_[at_++]) : -1;
  }
  void put_byte(int b) override { out_.push_back(static_cast<char>(b & 0xFF)); }
  void put_err_byte(int b) override { err_.push_back(static_cast<char>(b & 0xFF)); }
  // The exchange leaves the buffer empty, so each byte is handed to the page once.
  std::string take_out() { return std::exchange(out_, {}); }
  std::string take_err() { return std::exchange(err_, {}); }

 private:
  std::string input_;
  size_t at_ = 0;
  std::string out_, err_;
};

// Keys from the page: a queue that says "later" when it is empty, so the
// program waits for the next key instead of seeing the input end.
class Session::LiveKeys : public sim::ti99::KeySource {
 public:
  int next() override {
    if (queue_.empty()) return later;
    int b = queue_.front();
    queue_.pop_front();
    return b;
  }
  void push(const std::string& bytes) {
    // Unsigned conversion keeps bytes above 127 from entering the queue as negative numbers.
    for (char c : bytes) queue_.push_back(static_cast<unsigned char>(c));
  }

 private:
  std::deque<int> queue_;
};

// Defined here and not in the header, because destroying the unique_ptr members needs the complete
// types of BareHost, LiveKeys and Machine.
Session::Session() = default;
Session::~Session() = default;

// Ends the current run even if linking then fails. On failure image_ may still hold the previous
// program, and linked_ being false is what keeps the start and file methods from using it.
std::string Session::link(const std::string& name, const std::string& assembly, run::Target target) {
  stop();
  as::LinkResult r = run::link_program(plain_name(name), assembly, target);
  linked_ = r.ok;
  target_ = target;
  std::string messages;
  for (const as::Diagnostic& d : r.diagnostics) messages += as::format(d) + "\n";
  if (r.ok) image_ = std::move(r.image);
  else if (messages.empty()) messages = "the program could not be linked\n";
  return messages;
}

// Returns false, with no new run begun, unless the last link succeeded for the bare machine.
// Dropping machine_ matters because run() prefers it to cpu_ when it exists.
bool Session::start_bare(const std::string& input) {
  stop();
  if (!linked_ || target_ != run::Target::Bare) return false;
  machine_.reset();
  cpu_ = std::make_unique<sim::Cpu>();
  cpu_->load(image_);
  host_ = std::make_unique<BareHost>(input);
  last_ = RunReport{};
  last_.state = RunState::Running;
  return true;
}

bool Session::start_ti99() {
  stop();
  if (!linked_ || target_ != run::Target::Ti99) return false;
  cpu_.reset();
  // The old machine goes before its key queue is replaced, so no machine is left pointing at a
  // freed queue. Keys pressed before this start are lost with the old queue.
  machine_ = sim::ti99::make_machine();
  keys_ = std::make_unique<LiveKeys>();
  last_ = RunReport{};
  // load_image returns the reason for a refusal, or an empty string when the image is loaded. A
  // refusal is also kept in last_, so a later run() reports it.
  if (std::string refused = machine_->load_image(image_); !refused.empty()) {
    last_.state = RunState::Stopped;
    last_.message = refused;
    return false;
  }
  machine_->set_keys(keys_.get());
  last_.state = RunState::Running;
  return true;
}

void Session::press_keys(const std::string& bytes) {
  if (keys_) keys_->push(bytes);
}

// Folds the end of a slice into last_, which run() goes on returning once the program has ended.
// Steps and cycles are the processor's totals, not the slice's.
RunReport Session::report(sim::Stop stop, const sim::Cpu& cpu, int status) {
  last_.steps = cpu.steps;
  last_.cycles = cpu.cycles;
  switch (stop) {
    case sim::Stop::Running:
    case sim::Stop::StepLimit:
    case sim::Stop::Paused:
      // The slice merely ran out, so the state stays Running and the next call continues.
      break;
    case sim::Stop::Exited:
      last_.state = RunState::Exited;
      // Keeps the low 8 bits: -1 is reported as 255 and 256 as 0.
      last_.status = status & 0xFF;
      break;
    case sim::Stop::Idle:
      last_.state = RunState::Stopped;
      last_.message = "IDLE executed";
      break;
    case sim::Stop::Illegal:
    case sim::Stop::OutputLost:
    case sim::Stop::StackOverflow:
    case sim::Stop::Machine:
      last_.state = RunState::Stopped;
      last_.message = cpu.message.empty() ? "stopped" : cpu.message;
      break;
  }
  return last_;
}

RunReport Session::run(uint64_t max_steps) {
  if (last_.state != RunState::Running) return last_;
  if (machine_) {
    // Replaces the pause frame that an earlier run_to_frame may have left set.
    machine_->pause_at_frame(0);
    return report(machine_->run(max_steps), machine_->cpu(), machine_->status());
  }
  if (!cpu_) return last_;
  return report(cpu_->run(*host_, max_steps), *cpu_, cpu_->exit_status);
}

RunReport Session::run_to_frame(uint64_t frame, uint64_t max_steps) {
  // The bare machine has no frames, so the target frame is ignored there and max_steps alone
  // bounds the slice. A run that is over gets its last report back from run().
  if (!machine_ || last_.state != RunState::Running) return run(max_steps);
  // A frame already reached executes nothing, so asking twice for the same frame is harmless.
  if (frame <= machine_->frame()) return last_;
  machine_->pause_at_frame(frame);
  return report(machine_->run(max_steps), machine_->cpu(), machine_->status());
}

uint64_t Session::frame() const { return machine_ ? machine_->frame() : 0; }

void Session::stop() {
  // Exited and Stopped are kept, so a final report survives. The processor and machine are not
  // destroyed, which lets the page still read the last screen and any output not yet taken.
  if (last_.state == RunState::Running) last_.state = RunState::Idle;
}

std::string Session::take_output() { return host_ ? host_->take_out() : std::string(); }
std::string Session::take_errors() { return host_ ? host_->take_err() : std::string(); }

std::string Session::screen_rgba() const {
  // 256 * 192 * 4 = 196608 zero bytes, which is a fully transparent picture when there is no
  // machine.
  std::string rgba(size_t(screen_width) * screen_height * 4, '\0');
  if (!machine_) return rgba;
  sim::ti99::Picture p = sim::ti99::render(machine_->vdp());
  // Bounded by both sizes, so a picture of another size cannot write past the buffer. Each pixel
  // is a palette index, masked to 0 to 15, and becomes four bytes with full alpha.
  for (size_t i = 0; i < p.colour.size() && i * 4 < rgba.size(); ++i) {
    const sim::ti99::Rgb& c = sim::ti99::palette[p.colour[i] & 15];
    rgba[i * 4] = static_cast<char>(c.r);
    rgba[i * 4 + 1] = static_cast<char>(c.g);
    rgba[i * 4 + 2] = static_cast<char>(c.b);
    rgba[i * 4 + 3] = static_cast<char>(0xFF);
  }
  return rgba;
}

std::string Session::image_file() const {
  if (!linked_) return {};
  std::ostringstream out;
  write_image(out, image_);
  return out.str();
}

namespace {

std::string as_string(const files::Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace

// Turns the linked image into one or more program files and adds each to a new disk that carries
// the same TI name. The first step to give a reason ends the work, and the caller gets that reason
// with empty bytes, never a partly filled disk.
std::string Session::disk_image(const std::string& name, std::string& why) const {
  why.clear();
  if (!linked_ || target_ != run::Target::Ti99) {
    why = "the program is not linked for the TI-99/4A";
    return {};
  }
  std::vector<files::NamedFile> programs;
  why = files::make_ea5(image_, ti_name(name), programs);
  if (!why.empty()) return {};
  files::DiskImage disk(ti_name(name));
  for (const files::NamedFile& f : programs) {
    why = disk.add_program(f.name, f.bytes);
    if (!why.empty()) return {};
  }
  return as_string(disk.bytes());
}

std::string Session::cartridge(const std::string& name, std::string& why) const {
  why.clear();
  if (!linked_ || target_ != run::Target::Ti99) {
    why = "the program is not linked for the TI-99/4A";
    return {};
  }
  files::Bytes rom;
  // Any reason given here discards rom, so bytes and a reason are never returned together.
  why = files::make_cartridge(image_, ti_name(name), rom);
  return why.empty() ? as_string(rom) : std::string();
}

std::string Session::screen_text() const {
  std::string text, why;
  // The reason is dropped: a missing machine and a display without text both give an empty string.
  if (!machine_ || !sim::ti99::screen_text(machine_->vdp(), text, why)) return {};
  return text;
}

}  // namespace mz7::play

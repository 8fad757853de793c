// The page's compile, link and run steps on the tool chain's libraries.
#include "session.h"

#include <cctype>
#include <utility>

#include "compile.h"
#include "memstream.h"
#include "runner.h"

namespace mz7::play {

namespace {

// A name the compiler can show in its messages: no folders, no options.
std::string plain_name(const std::string& name) {
  bool ok = !name.empty() && name.size() <= 64 && name[0] != '-' && name[0] != '.';
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-')) ok = false;
  return ok ? name : "prog.c";
}

}  // namespace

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
  FileOpener open_input = [&](const char* wanted, const char* mode) -> FILE* {
    if (mode[0] == 'r' && file == wanted) return open_text_reader(source);
    return nullptr;
  };
  CompileOutput out;
  FILE* in = open_text_reader("");
  FILE* err = open_text_writer(&out.messages);
  if (!in || !err) {
    if (in) std::fclose(in);
    if (err) std::fclose(err);
    out.status = 2;
    out.messages = "cannot make the compiler's streams\n";
    return out;
  }
  std::vector<std::string> args = options;
  args.push_back("--");
  args.push_back(file);
  run::CompileResult r = run::compile_c(args, in, err, open_input, "mz7");
  std::fclose(in);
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
    return at_ < input_.size() ? static_cast<unsigned char>(input_[at_++]) : -1;
  }
  void put_byte(int b) override { out_.push_back(static_cast<char>(b & 0xFF)); }
  void put_err_byte(int b) override { err_.push_back(static_cast<char>(b & 0xFF)); }
  std::string take_out() { return std::exchange(out_, {}); }
  std::string take_err() { return std::exchange(err_, {}); }

 private:
  std::string input_;
  size_t at_ = 0;
  std::string out_, err_;
};

Session::Session() = default;
Session::~Session() = default;

std::string Session::link(const std::string& name, const std::string& assembly) {
  stop();
  as::LinkResult r = run::link_program(plain_name(name), assembly);
  linked_ = r.ok;
  std::string messages;
  for (const as::Diagnostic& d : r.diagnostics) messages += as::format(d) + "\n";
  if (r.ok) image_ = std::move(r.image);
  else if (messages.empty()) messages = "the program could not be linked\n";
  return messages;
}

bool Session::start_bare(const std::string& input) {
  stop();
  if (!linked_) return false;
  cpu_ = std::make_unique<sim::Cpu>();
  cpu_->load(image_);
  host_ = std::make_unique<BareHost>(input);
  last_ = RunReport{};
  last_.state = RunState::Running;
  return true;
}

RunReport Session::run(uint64_t max_steps) {
  if (!cpu_ || last_.state != RunState::Running) return last_;
  sim::Stop stop = cpu_->run(*host_, max_steps);
  last_.steps = cpu_->steps;
  last_.cycles = cpu_->cycles;
  switch (stop) {
    case sim::Stop::Running:
    case sim::Stop::StepLimit:
      break;
    case sim::Stop::Exited:
      last_.state = RunState::Exited;
      last_.status = cpu_->exit_status & 0xFF;
      break;
    case sim::Stop::Idle:
      last_.state = RunState::Stopped;
      last_.message = "IDLE executed";
      break;
    case sim::Stop::Illegal:
    case sim::Stop::OutputLost:
      last_.state = RunState::Stopped;
      last_.message = cpu_->message.empty() ? "stopped" : cpu_->message;
      break;
  }
  return last_;
}

void Session::stop() {
  if (last_.state == RunState::Running) last_.state = RunState::Idle;
}

std::string Session::take_output() { return host_ ? host_->take_out() : std::string(); }
std::string Session::take_errors() { return host_ ? host_->take_err() : std::string(); }

}  // namespace mz7::play

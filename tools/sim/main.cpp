// The mz7-sim command: loads an image file and runs it with the standard
// streams as the trap's. Exit status: the program's (the low 8 bits of its
// exit word); 125 when the run ends any other way (step limit, illegal
// instruction or trap, IDLE), with a one-line message on stderr; 2 for
// usage errors and images that cannot be read.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "sim.h"
#include "stdio_host.h"

namespace {

constexpr uint64_t default_steps = 200'000'000;  // a runaway ends in seconds
constexpr int status_usage = 2;
constexpr int status_not_exited = 125;

const char usage_text[] =
    "usage: mz7-sim [--steps N] [--stats] [--trace] IMAGE\n"
    "Runs a TMS9900 memory image (as written by mz7-as) with the standard\n"
    "streams as the program's input and output.\n"
    "  --steps N  stop after N instructions (default 200000000)\n"
    "  --stats    print the instructions and clock cycles run on stderr\n"
    "  --trace    print each instruction's address, opcode, WP and status\n"
    "             on stderr before it runs\n"
    "  --help     show this text\n"
    "Exit status: the program's own (low 8 bits of the word it exits with);\n"
    "125 when it stops otherwise (step limit, illegal instruction, IDLE);\n"
    "2 for usage errors or an unreadable image.\n";

struct Options {
  uint64_t steps = default_steps;
  bool stats = false, trace = false, help = false;
  std::string image;
};

bool parse_count(const char* s, uint64_t& out) {
  if (!*s) return false;
  uint64_t v = 0;
  for (; *s; ++s) {
    if (*s < '0' || *s > '9' || v > (UINT64_MAX - 9) / 10) return false;
    v = v * 10 + uint64_t(*s - '0');
  }
  out = v;
  return v > 0;
}

// Returns an error text, empty when the arguments are good.
std::string parse_args(int argc, char** argv, Options& o) {
  bool have_image = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--steps" || a.rfind("--steps=", 0) == 0) {
      const char* v = a == "--steps" ? (i + 1 < argc ? argv[++i] : nullptr) : argv[i] + 8;
      if (!v) return "--steps needs a number";
      if (!parse_count(v, o.steps)) return "--steps needs a positive whole number, not '" + std::string(v) + "'";
    } else if (a.size() > 1 && a[0] == '-') {
      return "unknown option '" + a + "'";
    } else if (have_image) {
      return "only one image file, please";
    } else {
      o.image = a;
      have_image = true;
    }
  }
  if (!have_image && !o.help) return "no image file given";
  return "";
}

// Trace lines are gathered and written in large pieces; the program's own
// bytes for stderr flush them first so the two keep their order.
class TracingHost : public mz7::sim::StdioHost {
 public:
  TracingHost() : StdioHost(stdin, stdout, stderr) {}
  void line(const mz7::sim::Cpu& c, uint16_t at, uint16_t op) {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "PC=>%04X OP=>%04X WP=>%04X ST=>%04X\n", unsigned(at),
                          unsigned(op), unsigned(c.wp), unsigned(c.st));
    text_.append(buf, size_t(n));
    if (text_.size() >= (1u << 16)) flush_trace();
  }
  void put_err_byte(int b) override {
    flush_trace();
    StdioHost::put_err_byte(b);
  }
  void flush_trace() {
    std::fwrite(text_.data(), 1, text_.size(), stderr);
    text_.clear();
  }

 private:
  std::string text_;
};

int run(const Options& o) {
  auto image = std::make_unique<mz7::Image>();
  std::ifstream in(o.image, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "mz7-sim: cannot open '%s': %s\n", o.image.c_str(), std::strerror(errno));
    return status_usage;
  }
  if (!mz7::read_image(in, *image)) {
    std::fprintf(stderr, "mz7-sim: '%s' is not an image file\n", o.image.c_str());
    return status_usage;
  }
  auto cpu = std::make_unique<mz7::sim::Cpu>();
  cpu->load(*image);
  TracingHost host;
  if (o.trace) cpu->trace = [&host](const mz7::sim::Cpu& c, uint16_t at, uint16_t op) { host.line(c, at, op); };
  mz7::sim::Stop stop = cpu->run(host, o.steps);
  host.flush_trace();
  host.flush();
  int status = stop == mz7::sim::Stop::Exited ? cpu->exit_status & 0xFF : status_not_exited;
  if (stop != mz7::sim::Stop::Exited) std::fprintf(stderr, "mz7-sim: %s\n", cpu->message.c_str());
  if (o.stats)
    std::fprintf(stderr, "mz7-sim: %llu instructions, %llu clock cycles\n",
                 static_cast<unsigned long long>(cpu->steps), static_cast<unsigned long long>(cpu->cycles));
  std::fflush(stderr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::string error = parse_args(argc, argv, o);
  if (!error.empty()) {
    std::fprintf(stderr, "mz7-sim: %s\n%s", error.c_str(), usage_text);
    return status_usage;
  }
  if (o.help) {
    std::fputs(usage_text, stdout);
    return 0;
  }
  return run(o);
}

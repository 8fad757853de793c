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
#include "ti99/command.h"

namespace {

constexpr uint64_t default_steps = 200'000'000;  // a runaway ends in seconds
constexpr int status_usage = 2;
constexpr int status_not_exited = 125;

const char usage_text[] =
    "usage: mz7-sim [--steps N] [--stats] [--trace] IMAGE\n"
    "       mz7-sim --machine ti99 [OPTIONS] {IMAGE | --load-ea5 FILE | --load-cart FILE}\n"
    "Runs a TMS9900 memory image (as written by mz7-as) with the standard\n"
    "streams as the program's input and output.\n"
    "  --steps N  stop after N instructions (default 200000000)\n"
    "  --stats    print the instructions and clock cycles run on stderr\n"
    "  --trace    print each instruction's address, opcode, WP and status\n"
    "             on stderr before it runs\n"
    "  --machine bare|ti99  the bare processor (default) or a TI-99/4A, whose\n"
    "             keyboard takes the bytes of standard input as key presses\n"
    "TI-99/4A only:\n"
    "  --load-ea5 FILE   load an E/A option 5 program file set\n"
    "  --load-cart FILE  load a cartridge ROM image\n"
    "  --screen          print the screen as text on stdout at the end\n"
    "  --screenshot F.png  write a picture of the screen at the end\n"
    "  --screenshot-at N   take the picture (and end the run) after N frames\n"
    "  --help     show this text\n"
    "Exit status: the program's own (low 8 bits of the word it exits with);\n"
    "125 when it stops otherwise (step limit, illegal instruction, IDLE);\n"
    "2 for usage errors or an unreadable image.\n";

struct Options {
  uint64_t steps = default_steps;
  bool stats = false, trace = false, help = false;
  std::string image;
  // --machine ti99 and its options
  bool ti99 = false, screen = false;
  std::string ea5, cart, screenshot;
  uint64_t screenshot_at = 0;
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

// An option's value: "--name VALUE" or "--name=VALUE"; null when the
// argument is not this option. Sets missing when the value is absent.
const char* option_value(const std::string& name, int argc, char** argv, int& i, bool& missing) {
  std::string a = argv[i];
  if (a == name) {
    if (i + 1 < argc) return argv[++i];
    missing = true;
    return "";
  }
  if (a.rfind(name + "=", 0) == 0) return argv[i] + name.size() + 1;
  return nullptr;
}

// The TI-99/4A's options; returns true when argv[i] was one of them.
bool parse_ti99_option(int argc, char** argv, int& i, Options& o, std::string& error) {
  bool missing = false;
  std::string a = argv[i];
  if (a == "--screen") {
    o.screen = true;
  } else if (const char* v = option_value("--machine", argc, argv, i, missing)) {
    if (std::string(v) == "ti99") o.ti99 = true;
    else if (std::string(v) == "bare") o.ti99 = false;
    else if (!missing) error = "--machine takes bare or ti99, not '" + std::string(v) + "'";
  } else if (const char* v = option_value("--load-ea5", argc, argv, i, missing)) {
    o.ea5 = v;
  } else if (const char* v = option_value("--load-cart", argc, argv, i, missing)) {
    o.cart = v;
  } else if (const char* v = option_value("--screenshot-at", argc, argv, i, missing)) {
    if (!missing && !parse_count(v, o.screenshot_at))
      error = "--screenshot-at needs a positive whole number of frames, not '" + std::string(v) + "'";
  } else if (const char* v = option_value("--screenshot", argc, argv, i, missing)) {
    o.screenshot = v;
  } else {
    return false;
  }
  if (missing) error = a + " needs a value";
  return true;
}

// What only the TI-99/4A takes, and what it needs.
std::string check_ti99_options(const Options& o, bool have_image) {
  bool loader = !o.ea5.empty() || !o.cart.empty();
  if (!o.ti99) {
    if (loader || o.screen || !o.screenshot.empty() || o.screenshot_at)
      return "--load-ea5, --load-cart, --screen and --screenshot need --machine ti99";
    return "";
  }
  if (!o.ea5.empty() && !o.cart.empty()) return "--load-ea5 and --load-cart cannot be used together";
  if (loader && have_image) return "an image file and --load-ea5 or --load-cart cannot be used together";
  if (o.screenshot_at && o.screenshot.empty()) return "--screenshot-at needs --screenshot";
  return "";
}

// Returns an error text, empty when the arguments are good.
std::string parse_args(int argc, char** argv, Options& o) {
  bool have_image = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    std::string error;
    if (parse_ti99_option(argc, argv, i, o, error)) {
      if (!error.empty()) return error;
    } else if (a == "--help" || a == "-h") {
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
  if (std::string e = check_ti99_options(o, have_image); !e.empty()) return e;
  if (!have_image && !o.help && o.ea5.empty() && o.cart.empty()) return "no image file given";
  return "";
}

int run_ti99(const Options& o) {
  mz7::sim::ti99::RunOptions r;
  r.load = !o.ea5.empty()    ? mz7::sim::ti99::LoadKind::Ea5
           : !o.cart.empty() ? mz7::sim::ti99::LoadKind::Cartridge
                             : mz7::sim::ti99::LoadKind::Image;
  r.file = !o.ea5.empty() ? o.ea5 : !o.cart.empty() ? o.cart : o.image;
  r.steps = o.steps;
  r.stats = o.stats;
  r.trace = o.trace;
  r.screen = o.screen;
  r.screenshot = o.screenshot;
  r.screenshot_at = o.screenshot_at;
  return mz7::sim::ti99::run_command(r, stdin, stdout, stderr, mz7::sim::ti99::disk_reader());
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
  return o.ti99 ? run_ti99(o) : run(o);
}

// The mz7-sim command: loads an image file and runs it with the standard
// streams as the trap's. Exit status: the program's (the low 8 bits of its
// exit word); 125 when the run ends any other way (step limit, illegal
// instruction or trap, IDLE), with a one-line message on stderr; 2 for
// usage errors and images that cannot be read.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "files/ea5_source.h"
#include "cli/options.h"
#include "common/symbol_map.h"
#include "disasm.h"
#include "sim.h"
#include "stack_guard.h"
#include "stdio_host.h"
#include "ti99/command.h"

namespace {

constexpr uint64_t default_steps = 200'000'000;  // a runaway ends in seconds
constexpr int status_usage = 2;
constexpr int status_not_exited = 125;
constexpr int status_stack_overflow = 255;  // as the run-time library's own stop

// The default step count is spelled out in this text, so it has to change together with
// default_steps.
const char usage_text[] =
    "usage: mz7-sim [OPTIONS] IMAGE\n"
    "       mz7-sim --machine ti99 [OPTIONS] {IMAGE | --load-ea5 FILE | --load-cart FILE}\n"
    "Runs a TMS9900 memory image (as written by mz7-as) with the standard\n"
    "streams as the program's input and output.\n"
    "  --steps N  stop after N instructions (default 200000000)\n"
    "  --stats    print the instructions and clock cycles run on stderr\n"
    "  --trace    print each instruction's address, opcode, WP and status\n"
    "             on stderr before it runs; --trace=symbols adds its place\n"
    "             by the nearest label and the instruction disassembled\n"
    "  --map MAPFILE  the image's symbol map, as mz7-as -m writes it\n"
    "  --stack-limit ADDR  stop with \"stack overflow\" (status 255) when the\n"
    "             stack pointer, R14 of the workspace at >FFC0, goes below\n"
    "             ADDR (decimal, >hex or 0xhex)\n"
    "  --machine bare|ti99  the bare processor (default) or a TI-99/4A, whose\n"
    "             keyboard takes the bytes of standard input as key presses\n"
    "TI-99/4A only:\n"
    "  --load-ea5 FILE      load an E/A option 5 program file set: plain or\n"
    "                       TIFILES files, or DISK or DISK:NAME on a disk image\n"
    "  --load-cart FILE     load a cartridge ROM image\n"
    "  --screen             print the screen as text on stdout at the end\n"
    "  --screenshot F.png   write a picture of the screen at the end\n"
    "  --screenshot-at N    take the picture (and end the run) after N frames\n"
    "  -h, --help show this text\n"
    "  --version  show the version\n"
    "Exit status: the program's own (low 8 bits of the word it exits with);\n"
    "255 for a stack overflow; 125 when it stops otherwise (step limit,\n"
    "illegal instruction, IDLE, output lost);\n"
    "2 for usage errors or an unreadable image.\n";

// Filled by apply and apply_ti99, then checked as a whole. An empty string means that the option
// was not given, and so does 0 in screenshot_at, since parse_count refuses 0.
struct Options {
  uint64_t steps = default_steps;
  bool stats = false, trace = false, help = false, version = false;
  bool trace_symbols = false;  // --trace=symbols
  std::string map;             // --map FILE
  std::string image;
  // --machine ti99 and its options
  bool ti99 = false, screen = false;
  std::string ea5, cart, screenshot;
  uint64_t screenshot_at = 0;
  bool stack_guard = false;
  uint16_t stack_limit = 0;
};

// An address: decimal, >hex or 0xhex, 0 to 65535.
bool parse_address(const std::string& text, uint16_t& out) {
  std::string digits = text;
  int base = 10;
  // The comma joins the two actions, so the base changes only when a prefix was removed. A bare
  // "0x" is too short to count as a prefix and fails below at the x.
  if (!digits.empty() && digits[0] == '>') digits.erase(0, 1), base = 16;
  else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) digits.erase(0, 2), base = 16;
  // Six digits at most keep v far from overflow in either base (>FFFFFF is the largest), so the
  // range test after the loop can be trusted to see the true value. Leading zeros count as digits
  // too.
  if (digits.empty() || digits.size() > 6) return false;
  unsigned long v = 0;
  for (char ch : digits) {
    // A character that is no digit becomes 99, above either base. The letters a to f become 10 to
    // 15, which the next test refuses in decimal: "12a" fails, ">12a" gives 298.
    int d = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
            : std::isxdigit(static_cast<unsigned char>(ch)) ? std::tolower(static_cast<unsigned char>(ch)) - 'a' + 10
                                                            : 99;
    if (d >= base) return false;
    v = v * unsigned(base) + unsigned(d);
  }
  if (v > 0xFFFF) return false;
  out = uint16_t(v);
  return true;
}

// Takes decimal digits alone, without sign or space. A count of 0 is stored in out but still
// returns false; on empty text, a bad character or a number too large, out keeps its old value.
bool parse_count(const char* s, uint64_t& out) {
  if (!*s) return false;
  uint64_t v = 0;
  for (; *s; ++s) {
    // The bound is tested before v grows, so that v * 10 + 9 still fits in 64 bits and cannot wrap
    // round to a small count.
    if (*s < '0' || *s > '9' || v > (UINT64_MAX - 9) / 10) return false;
    v = v * 10 + uint64_t(*s - '0');
  }
  out = v;
  return v > 0;
}

// Each id joins a row of the table below to its case in apply or apply_ti99, so a new option needs
// all three.
enum class SimOpt { Steps = 1, Stats, Trace, StackLimit, Help, Version, Machine, LoadEa5, LoadCart, Screen, Screenshot, ScreenshotAt, Map };

const mz7::cli::Table& sim_options() {
  using mz7::cli::Arg;
  // Built at the first call and kept until the program ends, so the reference returned stays
  // valid. Only trace has an optional value, which is why apply looks at has_value for it.
  static const mz7::cli::Table table = {
      {int(SimOpt::Steps), 0, "steps", Arg::Required},
      {int(SimOpt::Stats), 0, "stats", Arg::None},
      {int(SimOpt::Trace), 0, "trace", Arg::Optional},
      {int(SimOpt::Map), 0, "map", Arg::Required},
      {int(SimOpt::StackLimit), 0, "stack-limit", Arg::Required},
      {int(SimOpt::Help), 'h', "help", Arg::None},
      {int(SimOpt::Version), 0, "version", Arg::None},
      {int(SimOpt::Machine), 0, "machine", Arg::Required},
      {int(SimOpt::LoadEa5), 0, "load-ea5", Arg::Required},
      {int(SimOpt::LoadCart), 0, "load-cart", Arg::Required},
      {int(SimOpt::Screen), 0, "screen", Arg::None},
      {int(SimOpt::Screenshot), 0, "screenshot", Arg::Required},
      {int(SimOpt::ScreenshotAt), 0, "screenshot-at", Arg::Required},
  };
  return table;
}

// The TI-99/4A's options.
std::string apply_ti99(const mz7::cli::Parsed& p, Options& o) {
  switch (SimOpt(p.id)) {
    case SimOpt::Machine:
      if (p.value != "ti99" && p.value != "bare") return "--machine takes bare or ti99, not '" + p.value + "'";
      // The last --machine wins: "--machine ti99 --machine bare" leaves ti99 false.
      o.ti99 = p.value == "ti99";
      break;
    case SimOpt::LoadEa5: o.ea5 = p.value; break;
    case SimOpt::LoadCart: o.cart = p.value; break;
    case SimOpt::Screen: o.screen = true; break;
    case SimOpt::Screenshot: o.screenshot = p.value; break;
    case SimOpt::ScreenshotAt:
      if (!parse_count(p.value.c_str(), o.screenshot_at))
        return "--screenshot-at needs a positive whole number of frames, not '" + p.value + "'";
      break;
    default: break;
  }
  return "";
}

// What only the TI-99/4A takes, and what it needs.
std::string check_ti99(const Options& o, size_t operands) {
  // This runs after all options have been applied, so --screen may stand before --machine ti99 on
  // the command line.
  bool loader = !o.ea5.empty() || !o.cart.empty();
  if (!o.ti99) {
    if (loader || o.screen || !o.screenshot.empty() || o.screenshot_at)
      return "--load-ea5, --load-cart, --screen and --screenshot need --machine ti99";
    return "";
  }
  if (!o.ea5.empty() && !o.cart.empty()) return "--load-ea5 and --load-cart cannot be used together";
  if (loader && operands) return "an image file and --load-ea5 or --load-cart cannot be used together";
  if (o.screenshot_at && o.screenshot.empty()) return "--screenshot-at needs --screenshot";
  return "";
}

// Stores one option in o and returns an error text, or an empty one when it is good. What it has
// no case for goes on to apply_ti99. Options come in command-line order, so a repeated one
// replaces the earlier value.
std::string apply(const mz7::cli::Parsed& p, Options& o) {
  switch (SimOpt(p.id)) {
    case SimOpt::Steps:
      if (!parse_count(p.value.c_str(), o.steps))
        return "--steps needs a positive whole number, not '" + p.value + "'";
      break;
    case SimOpt::Stats: o.stats = true; break;
    case SimOpt::Trace:
      if (p.has_value && p.value != "symbols") return "--trace takes no value or 'symbols', not '" + p.value + "'";
      o.trace = true;
      // The test above lets no value but "symbols" through, so having a value is enough here. A
      // plain --trace after --trace=symbols turns the symbols off again.
      o.trace_symbols = p.has_value;
      break;
    case SimOpt::Map: o.map = p.value; break;
    case SimOpt::StackLimit:
      if (!parse_address(p.value, o.stack_limit)) return "--stack-limit needs an address 0..65535, not '" + p.value + "'";
      // A flag of its own is needed because 0 is a valid limit and cannot mean "none".
      o.stack_guard = true;
      break;
    case SimOpt::Help: o.help = true; break;
    case SimOpt::Version: o.version = true; break;
    default: return apply_ti99(p, o);
  }
  return "";
}

// Returns an error text, empty when the arguments are good.
std::string parse_args(int argc, char** argv, Options& o) {
  mz7::cli::ParseResult r = mz7::cli::parse(argc, argv, sim_options());
  if (!r.error.empty()) return r.error;
  for (const auto& p : r.options) {
    std::string err = apply(p, o);
    if (!err.empty()) return err;
  }
  if (r.operands.size() > 1) return "only one image file, please";
  // Tested after the loop, so --map may follow --trace=symbols.
  if (o.trace_symbols && o.map.empty()) return "--trace=symbols needs the image's map (--map FILE)";
  if (std::string e = check_ti99(o, r.operands.size()); !e.empty()) return e;
  // Without an operand, help, version and the two loaders are still good, and o.image stays empty.
  // The || terms are grouped before the ?:, so any one of them gives the empty text.
  if (r.operands.empty()) return o.help || o.version || !o.ea5.empty() || !o.cart.empty() ? "" : "no image file given";
  o.image = r.operands[0];
  return "";
}

int run_ti99(const std::string& prog, const Options& o) {
  namespace ti99 = mz7::sim::ti99;
  ti99::RunOptions r;
  r.prog = prog;
  // check_ti99 has refused both loaders together and parse_args a run with nothing to load, so
  // exactly one of the three names is set. The next line must choose in the same way.
  r.load = !o.ea5.empty() ? ti99::LoadKind::Ea5 : !o.cart.empty() ? ti99::LoadKind::Cartridge : ti99::LoadKind::Image;
  r.file = !o.ea5.empty() ? o.ea5 : !o.cart.empty() ? o.cart : o.image;
  r.steps = o.steps;
  r.stats = o.stats;
  r.trace = o.trace;
  r.screen = o.screen;
  r.screenshot = o.screenshot;
  r.screenshot_at = o.screenshot_at;
  if (r.load != ti99::LoadKind::Ea5) return ti99::run_command(r, stdin, stdout, stderr, ti99::disk_reader());
  // E/A 5 files may be plain, TIFILES, or on a disk image.
  mz7::files::Ea5Source source;
  // The source outlives the run_command call below, which is handed its reader.
  std::string why = mz7::files::open_ea5_source(o.ea5, source);
  if (!why.empty()) {
    std::fprintf(stderr, "%s: %s\n", prog.c_str(), why.c_str());
    return ti99::status_usage;
  }
  // The option's text may name a disk image rather than a file, so the name to start from is the
  // one the source found.
  r.file = source.first;
  return ti99::run_command(r, stdin, stdout, stderr, source.reader);
}

// Trace lines are gathered and written in large pieces; the program's own
// bytes for stderr flush them first so the two keep their order.
class TracingHost : public mz7::sim::StdioHost {
 public:
  explicit TracingHost(const mz7::SymbolMap* symbols) : StdioHost(stdin, stdout, stderr), symbols_(symbols) {}
  void line(const mz7::sim::Cpu& c, uint16_t at, uint16_t op) {
    // Each field is a 16-bit value in four digits, so a line such as "PC=>A000 OP=>0201 WP=>8300
    // ST=>C000" has 35 characters. It fits, and n is its true length.
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "PC=>%04X OP=>%04X WP=>%04X ST=>%04X", unsigned(at),
                          unsigned(op), unsigned(c.wp), unsigned(c.st));
    text_.append(buf, size_t(n));
    if (symbols_) symbol_part(c, at, op);
    text_ += '\n';
    // About 64K bytes are gathered before a write; the length can pass that by part of a line.
    if (text_.size() >= (1u << 16)) flush_trace();
  }
  // --trace=symbols: where the instruction is, by the nearest label, and
  // the instruction itself.
  void symbol_part(const mz7::sim::Cpu& c, uint16_t at, uint16_t op) {
    std::string where = symbols_->locate(at);
    text_ += "  " + (where.empty() ? std::string("?") : where) + "  ";
    text_ += mz7::sim::disassemble(
        at, op, [&c](uint16_t a) { return c.read_word(a); },
        [this](uint16_t a) { return symbols_->locate(a); });
  }
  void put_err_byte(int b) override {
    flush_trace();
    StdioHost::put_err_byte(b);
  }
  void name_address(uint16_t addr) override {
    // Without a map, service 4 writes nothing. With one, the name goes out through put_err_byte,
    // so waiting trace lines come before it.
    if (!map) return;
    for (char ch : map->in_function(addr)) put_err_byte(static_cast<unsigned char>(ch));
  }
  // Set whenever --map is given, while symbols_ is set only for --trace=symbols: a plain trace can
  // have a map and still print short lines.
  const mz7::SymbolMap* map = nullptr;  // --map: names a run-time stop's function
  // No destructor calls this, so the lines still waiting when a run ends are lost unless the
  // caller flushes them, as run() does.
  void flush_trace() {
    std::fwrite(text_.data(), 1, text_.size(), stderr);
    text_.clear();
  }

 private:
  std::string text_;
  const mz7::SymbolMap* symbols_;
};

// Reads the map of --map; false after a message.
bool read_map(const std::string& prog, const std::string& name, mz7::SymbolMap& map) {
  std::ifstream in(name, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot open '%s': %s\n", prog.c_str(), name.c_str(), std::strerror(errno));
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  if (map.parse(text.str(), error)) return true;
  std::fprintf(stderr, "%s: '%s' is not a symbol map: %s\n", prog.c_str(), name.c_str(), error.c_str());
  return false;
}

// Loads the image, attaches trace and stack guard, runs, and turns the stop into an exit status.
// Anything that cannot be read ends it with status 2 before an instruction runs.
int run(const std::string& prog, const Options& o) {
  auto image = std::make_unique<mz7::Image>();
  std::ifstream in(o.image, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot open '%s': %s\n", prog.c_str(), o.image.c_str(), std::strerror(errno));
    return status_usage;
  }
  if (!mz7::read_image(in, *image)) {
    std::fprintf(stderr, "%s: '%s' is not an image file\n", prog.c_str(), o.image.c_str());
    return status_usage;
  }
  // Declared before host, which keeps pointers to it. It stays empty without --map, and then no
  // pointer is set.
  mz7::SymbolMap symbols;
  if (!o.map.empty() && !read_map(prog, o.map, symbols)) return status_usage;
  // A Cpu holds two arrays of 64K bytes, so it is put on the heap rather than the stack.
  auto cpu = std::make_unique<mz7::sim::Cpu>();
  cpu->load(*image);
  TracingHost host(o.trace_symbols ? &symbols : nullptr);
  if (!o.map.empty()) host.map = &symbols;
  // The function is set only for --trace. It holds host by reference, so host has to live as long
  // as the cpu runs.
  if (o.trace) cpu->trace = [&host](const mz7::sim::Cpu& c, uint16_t at, uint16_t op) { host.line(c, at, op); };
  std::unique_ptr<mz7::sim::StackGuard> guard;
  // Kept in this scope because tripped_at is asked for after the run.
  if (o.stack_guard) guard = std::make_unique<mz7::sim::StackGuard>(*cpu, o.stack_limit);
  mz7::sim::Stop stop = cpu->run(host, o.steps);
  // The last trace lines must reach stderr before the messages below.
  host.flush_trace();
  // The program's last output is written here; a failure loses it as
  // surely as one during the run.
  if (!host.flush() && stop == mz7::sim::Stop::Exited) {
    stop = mz7::sim::Stop::OutputLost;
    cpu->message = "output lost: " + host.output_lost();
  }
  // The mask keeps the low byte: an exit word of -1 gives 255 and 256 gives 0. OutputLost, set
  // just above, falls to 125.
  int status = stop == mz7::sim::Stop::Exited          ? cpu->exit_status & 0xFF
               : stop == mz7::sim::Stop::StackOverflow ? status_stack_overflow
                                                       : status_not_exited;
  // With a map, a stack overflow names its function as the run-time stops do.
  if (stop == mz7::sim::Stop::StackOverflow && guard && host.map)
    cpu->message += host.map->in_function(guard->tripped_at());
  if (stop != mz7::sim::Stop::Exited) std::fprintf(stderr, "%s: %s\n", prog.c_str(), cpu->message.c_str());
  // The casts make the arguments match %llu whatever type uint64_t is on the platform.
  if (o.stats)
    std::fprintf(stderr, "%s: %llu instructions, %llu clock cycles\n", prog.c_str(),
                 static_cast<unsigned long long>(cpu->steps), static_cast<unsigned long long>(cpu->cycles));
  std::fflush(stderr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string prog = mz7::cli::program_name(argv[0], "mz7-sim");
  Options o;
  std::string error = parse_args(argc, argv, o);
  // Errors come before help and version, so "--help --steps x" ends with status 2 and not with the
  // help text.
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n", mz7::cli::usage_error(prog, error).c_str());
    return status_usage;
  }
  if (o.help) {
    std::fputs(usage_text, stdout);
    return 0;
  }
  if (o.version) {
    std::puts(mz7::cli::version_line(prog).c_str());
    return 0;
  }
  return o.ti99 ? run_ti99(prog, o) : run(prog, o);
}

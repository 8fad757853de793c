// Parsing of mz7run's command line: its own options and the compiler's, in
// one table; the compiler's are passed on, so the compiler's own checks
// apply to their values.
#include "options.h"

#include <cerrno>
#include <cstdlib>

#include "cli/options.h"
#include "driver/args.h"

namespace mz7::run {

// This text is kept by hand beside the table in run_options, so a new option has to be added to
// both.
const char* const RUN_USAGE =
    "Usage: mz7run [OPTIONS] [COMPILER OPTIONS] FILE\n"
    "Compiles the C source FILE with mz7, links it with the run-time library\n"
    "and runs it in the TMS9900 simulator. The program reads this command's\n"
    "standard input and writes its standard output; the exit status is the\n"
    "program's (the value given to exit or returned by main, low 8 bits).\n"
    "\n"
    "Options:\n"
    "  --steps N     stop the run after N instructions (default 100000000)\n"
    "  --stats       print the instructions and cycles used on standard error\n"
    "  --keep        keep the compiler's output as FILE's base name with .asm\n"
    "  --map         print the linked program's symbol map on standard error\n"
    "  --write-runtime DIR  write the run-time library's sources into DIR\n"
    "                (for linking by hand with mz7-as) and stop; no FILE\n"
    "  --target T    bare (the default) or ti99: link with the TI-99/4A library\n"
    "                and run in the TI-99/4A machine, keys from standard input,\n"
    "                the final screen as text on standard output\n"
    "TI-99/4A options:\n"
    "  --screenshot F.png  also write a picture of the final screen\n"
    "  --ea5 NAME, --disk F.dsk, --cart FC.bin  write E/A 5 program files, a\n"
    "                disk image or a cartridge (and its .rpk) instead of\n"
    "                running; --run runs the program too\n"
    "  --tifiles, --disk-name N, --file-name N, --cart-name N  as for mz7-as\n"
    "  -h, --help    show this help\n"
    "  --version     show the version\n"
    "Compiler options (see mz7 --help): -a -c -p -r -t -v -O -I DIR\n"
    "  -D NAME[=VALUE] -W... -w --color --keep-underscore, and their long\n"
    "  forms; -o, --keep-output and -M... are not accepted.\n"
    "\n"
    "Exit status: the program's; 1 a compile or assembly error; 2 a usage\n"
    "error; 125 the run stopped without ending (step limit, illegal\n"
    "instruction or trap, IDLE).\n";

namespace {

// Reads a decimal count above zero; out is left alone on failure. The first character must be a
// digit because strtoull would also take leading spaces and a sign, and turn "-1" into a huge
// number. A value too large sets errno, and trailing text as in "12x" leaves end short of the
// terminator; both are refused.
bool parse_count(const std::string& s, uint64_t& out) {
  if (s.empty() || s[0] < '0' || s[0] > '9') return false;
  errno = 0;
  char* end = nullptr;
  unsigned long long v = std::strtoull(s.c_str(), &end, 10);
  if (errno || *end || v == 0) return false;
  out = v;
  return true;
}

// These ids share the int field Parsed::id with the compiler's, so the two ranges must not
// overlap. The order matters too: apply sends everything from Target to Run to apply_ti99, so a
// new TI-99/4A option belongs between those two and any other one before Target.
enum class RunOpt {
  Steps = 1000, Stats, Keep, Map, WriteRuntime, Help, Version,
  Target, Screenshot, Ea5, Tifiles, Disk, DiskName, FileName, Cart, CartName, Run,
};

// mz7run's own options in front of the compiler's, which it passes on: the
// first of two options with one name is mz7run's (-h, --help, --version).
const cli::Table& run_options() {
  // The joined table is built on the first call and kept, so the returned reference stays valid
  // for the pointers that cli::find gives into it.
  static const cli::Table table = [] {
    using cli::Arg;
    cli::Table t = {
        {int(RunOpt::Steps), 0, "steps", Arg::Required},
        {int(RunOpt::Stats), 0, "stats", Arg::None},
        {int(RunOpt::Keep), 0, "keep", Arg::None},
        {int(RunOpt::Map), 0, "map", Arg::None},
        {int(RunOpt::WriteRuntime), 0, "write-runtime", Arg::Required},
        {int(RunOpt::Help), 'h', "help", Arg::None},
        {int(RunOpt::Version), 0, "version", Arg::None},
        {int(RunOpt::Target), 0, "target", Arg::Required},
        {int(RunOpt::Screenshot), 0, "screenshot", Arg::Required},
        {int(RunOpt::Ea5), 0, "ea5", Arg::Required},
        {int(RunOpt::Tifiles), 0, "tifiles", Arg::None},
        {int(RunOpt::Disk), 0, "disk", Arg::Required},
        {int(RunOpt::DiskName), 0, "disk-name", Arg::Required},
        {int(RunOpt::FileName), 0, "file-name", Arg::Required},
        {int(RunOpt::Cart), 0, "cart", Arg::Required},
        {int(RunOpt::CartName), 0, "cart-name", Arg::Required},
        {int(RunOpt::Run), 0, "run", Arg::None},
    };
    const cli::Table& compiler = compiler_options();
    t.insert(t.end(), compiler.begin(), compiler.end());
    return t;
  }();
  return table;
}

// An option of the compiler's: passed on as written, but for -o, since
// mz7run decides where the output goes.
std::string compiler_option(const cli::Parsed& p, RunArgs& a) {
  // compile_c puts its own -o in front of the passed arguments, so a second one must not get
  // through.
  if (p.id == int(CompilerOpt::Output)) return "option '-o' is not used by mz7run (see --keep)";
  if (p.id == int(CompilerOpt::Depend)) return "options '-M...' are not used by mz7run: its output is no file";
  if (p.id == int(CompilerOpt::KeepOutput)) return "option '--keep-output' is not used by mz7run";
  // The id came from parsing with this same joined table, so the lookup finds an entry and its
  // result can be dereferenced.
  for (std::string& s : cli::respell(*cli::find(run_options(), p.id), p))
    a.compiler_args.push_back(std::move(s));
  return "";
}

// The TI-99/4A options.
std::string apply_ti99(const cli::Parsed& p, RunArgs& a) {
  files::Ti99Request& r = a.ti99;
  RunOpt id = RunOpt(p.id);
  if (id == RunOpt::Target) {
    if (p.value != "bare" && p.value != "ti99") return "option '--target' takes bare or ti99, not '" + p.value + "'";
    a.target = p.value == "ti99" ? Target::Ti99 : Target::Bare;
    return "";
  }
  // The comma operator does the assignment and then yields "", which is returned as the empty
  // string for success.
  if (id == RunOpt::Tifiles) return r.tifiles = true, "";
  if (id == RunOpt::Run) return a.run_too = true, "";
  // Picks the field that receives the value. The last branch takes whatever id is left, which is
  // CartName now; a new option with a value needs a branch of its own or it would overwrite
  // cart_name.
  std::string* target = id == RunOpt::Screenshot ? &a.screenshot : id == RunOpt::Ea5 ? &r.ea5
                        : id == RunOpt::Disk ? &r.disk : id == RunOpt::DiskName ? &r.disk_name
                        : id == RunOpt::FileName ? &r.file_name : id == RunOpt::Cart ? &r.cart : &r.cart_name;
  *target = p.value;
  // An empty name is an error because ti99_only takes an empty string to mean that the option was
  // not given.
  if (target->empty()) return "option '--" + std::string(cli::find(run_options(), p.id)->long_name) + "' needs a name";
  return "";
}

// The TI-99/4A options given without --target ti99.
std::string ti99_only(const RunArgs& a) {
  if (a.target == Target::Ti99) return "";
  const files::Ti99Request& r = a.ti99;
  if (!a.screenshot.empty() || r.any() || r.tifiles || a.run_too || !r.disk_name.empty() || !r.file_name.empty() ||
      !r.cart_name.empty())
    return "the TI-99/4A options need --target ti99";
  return "";
}

// Carries out one parsed option and returns an error text, or an empty string. The compiler's ids
// are cast to RunOpt as well; they match no case and reach the default branch, which tells them
// from the TI-99/4A options by range.
std::string apply(const cli::Parsed& p, RunArgs& a) {
  switch (RunOpt(p.id)) {
    case RunOpt::Steps:
      if (!parse_count(p.value, a.max_steps)) return "option '--steps' needs a positive number";
      break;
    case RunOpt::Stats: a.stats = true; break;
    case RunOpt::Keep: a.keep = true; break;
    case RunOpt::Map: a.map = true; break;
    case RunOpt::WriteRuntime:
      if (p.value.empty()) return "option '--write-runtime' needs a directory";
      a.runtime_dir = p.value;
      break;
    case RunOpt::Help: a.help = true; break;
    case RunOpt::Version: a.version = true; break;
    default:
      return p.id >= int(RunOpt::Target) && p.id <= int(RunOpt::Run) ? apply_ti99(p, a) : compiler_option(p, a);
  }
  return "";
}

}  // namespace

// Fills a from the command line and stops at the first error, so a may be partly filled when a
// message is returned.
std::string parse_run_args(int argc, const char* const* argv, RunArgs& a) {
  cli::ParseResult r = cli::parse(argc, argv, run_options());
  if (!r.error.empty()) return r.error;
  for (const cli::Parsed& p : r.options) {
    std::string err = apply(p, a);
    if (!err.empty()) return err;
  }
  // This waits until every option has been applied, so --target ti99 may stand after the options
  // that depend on it.
  std::string only = ti99_only(a);
  if (!only.empty()) return only;
  if (r.operands.size() > 1) return "more than one input file: '" + r.operands[1] + "'";
  if (!r.operands.empty()) a.source = r.operands[0];
  // Help, version and --write-runtime end in main before anything is compiled, so they need no
  // source file.
  if (!a.help && !a.version && a.runtime_dir.empty() && a.source.empty()) return "no input file";
  if (a.source.empty()) return "";
  // Include files are looked for beside the source too, after the
  // compiler's own places.
  size_t slash = a.source.find_last_of('/');
  // For "src/a.c" this adds -I and "src/", with the slash kept so that "/a.c" gives "/" and not an
  // empty name. A plain "a.c" has no directory part and adds nothing.
  if (slash != std::string::npos && a.source != "-")
    a.compiler_args.insert(a.compiler_args.end(), {"-I", a.source.substr(0, slash + 1)});
  // The "--" lets a source name that begins with a dash pass as a file and not as an option. These
  // two must stay the last arguments, because run in main.cpp inserts the library's include
  // directory at end() - 2, just before them.
  a.compiler_args.insert(a.compiler_args.end(), {"--", a.source});
  return "";
}

// The directory is dropped, so "src/prog.c" gives "prog.asm" in the current directory. Without a
// slash find_last_of returns npos, and npos + 1 wraps to 0, which keeps the whole name.
std::string assembly_name(const std::string& source) {
  if (source == "-") return "stdin.asm";
  std::string base = source.substr(source.find_last_of('/') + 1);
  size_t dot = base.find_last_of('.');
  // Only the last suffix goes, so "a.b.c" becomes "a.b.asm". A dot in first place is no suffix:
  // ".c" becomes ".c.asm", where erasing from it would leave an empty base.
  if (dot != std::string::npos && dot > 0) base.erase(dot);
  return base + ".asm";
}

}  // namespace mz7::run

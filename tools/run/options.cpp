// Parsing of mz7run's command line. mz7run's own options are long options
// (and -h); everything else is the compiler's and is passed on unchanged,
// so the compiler's own checks and messages apply to it.
#include "options.h"

#include <cerrno>
#include <cstdlib>

namespace mz7::run {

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
    "  -h, --help    show this help\n"
    "Compiler options (see mz7 --help): -a -c -p -r -t -v -I DIR\n"
    "  --keep-underscore, and their long forms; -o is not accepted.\n"
    "\n"
    "Exit status: the program's; 1 a compile or assembly error; 2 a usage\n"
    "error; 125 the run stopped without ending (step limit, illegal\n"
    "instruction or trap, IDLE).\n";

namespace {

bool parse_count(const std::string& s, uint64_t& out) {
  if (s.empty() || s[0] < '0' || s[0] > '9') return false;
  errno = 0;
  char* end = nullptr;
  unsigned long long v = std::strtoull(s.c_str(), &end, 10);
  if (errno || *end || v == 0) return false;
  out = v;
  return true;
}

// A group of short compiler flags: -I takes a value (attached or the next
// argument); -o is refused, since mz7run decides where the output goes.
std::string short_group(int argc, const char* const* argv, int& i, RunArgs& a) {
  std::string s = argv[i];
  a.compiler_args.push_back(s);
  for (size_t k = 1; k < s.size(); ++k) {
    if (s[k] == 'o') return "option '-o' is not used by mz7run (see --keep)";
    if (s[k] == 'h') { a.help = true; continue; }
    if (s[k] == 'I') {
      if (k + 1 == s.size()) {
        if (i + 1 >= argc) return "option '-I' needs a directory";
        a.compiler_args.push_back(argv[++i]);
      }
      break;
    }
  }
  return "";
}

std::string operand(const std::string& s, RunArgs& a) {
  if (!a.source.empty()) return "more than one input file: '" + s + "'";
  a.source = s;
  a.compiler_args.push_back(s);
  return "";
}

}  // namespace

std::string parse_run_args(int argc, const char* const* argv, RunArgs& a) {
  bool operands_only = false;
  for (int i = 1; i < argc; ++i) {
    std::string s = argv[i];
    std::string err;
    if (operands_only || s == "-" || s.empty() || s[0] != '-') {
      err = operand(s, a);
    } else if (s == "--") {
      operands_only = true;
      a.compiler_args.push_back(s);
    } else if (s == "--help") {
      a.help = true;
    } else if (s == "--stats") {
      a.stats = true;
    } else if (s == "--keep") {
      a.keep = true;
    } else if (s == "--map") {
      a.map = true;
    } else if (s == "--steps" || s.rfind("--steps=", 0) == 0) {
      std::string v = s.size() > 7 ? s.substr(8) : (i + 1 < argc ? argv[++i] : "");
      if (!parse_count(v, a.max_steps)) err = "option '--steps' needs a positive number";
    } else if (s == "--write-runtime") {
      if (i + 1 >= argc || !*argv[i + 1]) err = "option '--write-runtime' needs a directory";
      else a.runtime_dir = argv[++i];
    } else if (s.rfind("--", 0) == 0) {
      a.compiler_args.push_back(s);
    } else {
      err = short_group(argc, argv, i, a);
    }
    if (!err.empty()) return err;
  }
  if (!a.help && a.runtime_dir.empty() && a.source.empty()) return "no input file";
  // Include files are looked for beside the source too, after the
  // compiler's own places.
  size_t slash = a.source.find_last_of('/');
  if (slash != std::string::npos && a.source != "-" && !operands_only)
    a.compiler_args.insert(a.compiler_args.end(), {"-I", a.source.substr(0, slash + 1)});
  return "";
}

std::string assembly_name(const std::string& source) {
  if (source == "-") return "stdin.asm";
  std::string base = source.substr(source.find_last_of('/') + 1);
  size_t dot = base.find_last_of('.');
  if (dot != std::string::npos && dot > 0) base.erase(dot);
  return base + ".asm";
}

}  // namespace mz7::run

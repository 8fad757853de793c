// The batch command line: options instead of the start-up dialogue, no
// pauses at errors, diagnostics in the FILE:LINE form, and exit statuses
// that scripts and make can rely on.
#include <cstring>
#include <string>
#include <vector>

#include "common/compiler.h"
#include "driver/mz7.h"

namespace mz7 {

namespace {

const char* const USAGE =
    "Usage: mz7                    interactive run (asks for options and files)\n"
    "       mz7 [OPTIONS] FILE     compile FILE (- for standard input)\n"
    "\n"
    "Options:\n"
    "  -o OUT               write the assembly to OUT (- for standard output);\n"
    "                       default: FILE's base name with .asm, in this folder\n"
    "  -c, --c-text         copy the C text into the output as comments,\n"
    "                       with statistics and symbol listings\n"
    "  -a, --comments       add explanatory comments to the instructions\n"
    "  -r, --r-registers    write registers with a leading R (R8, not 8)\n"
    "  -p, --inline-push    write stack pushes in line\n"
    "  -t, --test-mode      echo every source line on standard error\n"
    "  -I DIR               also look for include files in DIR (repeatable)\n"
    "  --keep-underscore    write '_' in names as '_' instead of '#'\n"
    "  -v, --verbose        show banner, function names and summary\n"
    "  -h, --help           show this help\n"
    "  --version            show the version\n"
    "\n"
    "Exit status: 0 no errors, 1 errors in the source, 2 usage error.\n";

struct Args {
  Options opt;
  bool keep_underscore = false;
  std::vector<std::string> include_dirs;
  std::string input, output;
  bool have_input = false, have_output = false;
  bool help = false, version = false;
};

int usage_error(const Console& con, const std::string& msg) {
  fprintf(con.err, "mz7: %s\nTry 'mz7 --help' for more information.\n", msg.c_str());
  return 2;
}

// Sets a flag named by its letter; returns false for an unknown letter.
bool set_flag(Args& a, char c) {
  switch (c) {
    case 'c': a.opt.ctext = 1; return true;
    case 'a': a.opt.atext = 1; return true;
    case 'r': a.opt.rtext = 1; return true;
    case 'p': a.opt.pushin = 1; return true;
    case 't': a.opt.test_mode = 1; return true;
    case 'v': a.opt.verbose = true; return true;
    case 'h': a.help = true; return true;
    default: return false;
  }
}

char long_flag(const std::string& s) {
  static const std::pair<const char*, char> names[] = {
      {"--c-text", 'c'},      {"--comments", 'a'}, {"--r-registers", 'r'},
      {"--inline-push", 'p'}, {"--test-mode", 't'}, {"--verbose", 'v'},
      {"--help", 'h'}};
  for (const auto& [name, c] : names)
    if (s == name) return c;
  return 0;
}

// Parses the arguments; returns an error text, empty on success.
std::string parse_args(int argc, const char* const* argv, Args& a) {
  a.opt.verbose = false;
  for (int i = 1; i < argc; ++i) {
    std::string s = argv[i];
    if (s == "-" || s[0] != '-') {
      if (a.have_input) return "more than one input file: '" + s + "'";
      a.input = s;
      a.have_input = true;
    } else if (s == "--version") {
      a.version = true;
    } else if (s == "--keep-underscore") {
      a.keep_underscore = true;
    } else if (char c = long_flag(s)) {
      set_flag(a, c);
    } else if (s.rfind("--", 0) == 0) {
      return "unknown option '" + s + "'";
    } else if (s[1] == 'o' || s[1] == 'I') {
      std::string val = s.substr(2);
      if (val.empty()) {
        if (i + 1 >= argc) return std::string("option '") + s + "' needs an argument";
        val = argv[++i];
      }
      if (s[1] == 'o') {
        a.output = val;
        a.have_output = true;
      } else {
        a.include_dirs.push_back(val);
      }
    } else {
      for (size_t k = 1; k < s.size(); ++k)
        if (!set_flag(a, s[k])) return "unknown option '-" + std::string(1, s[k]) + "'";
    }
  }
  return "";
}

// The default output: FILE's base name with its extension replaced by .asm.
std::string default_output(const std::string& input) {
  std::string base = input.substr(input.find_last_of('/') + 1);
  size_t dot = base.find_last_of('.');
  if (dot != std::string::npos && dot > 0) base.erase(dot);
  return base + ".asm";
}

}  // namespace

int Compiler::run_batch(const char* src, const char* out) {
  opt.batch = true;
  try {
    if (opt.verbose) pl(logo);
    if (strcmp(src, "-") != 0) {
      char name[FNAMESIZE];
      if (strlen(src) >= FNAMESIZE || !(sc.input = tifopen(strcpy(name, src), "r"))) {
        fprintf(host.con.err, "mz7: cannot open input file '%s'\n", src);
        return 2;
      }
    }
    if (strcmp(out, "-") != 0) {
      char name[FNAMESIZE];
      if (strlen(out) >= FNAMESIZE || !(wr.output = tifopen(strcpy(name, out), "w"))) {
        fprintf(host.con.err, "mz7: cannot create output file '%s'\n", out);
        tifclose(sc.input);
        return 2;
      }
    }
    header();
    preprocess();
    parse();
    trailer();
    if (opt.ctext == 1) sumstats();
    tifclose(wr.output);
    wr.output = 0;
    if (opt.verbose) {
      host.unit0_out = host.con.err;
      summary();
    }
  } catch (const RunEnd& end) {
    fflush(host.con.out);
    fflush(host.con.err);
    return end.status;
  }
  fflush(host.con.out);
  fflush(host.con.err);
  return er.errcnt ? 1 : 0;
}

int main_entry(int argc, const char* const* argv, const Console& con, FileOpener opener) {
  if (argc <= 1) {
    Compiler c(con, std::move(opener));
    return c.run();
  }
  Args a;
  std::string err = parse_args(argc, argv, a);
  if (!err.empty()) return usage_error(con, err);
  if (a.help) {
    fputs(USAGE, con.out);
    return 0;
  }
  if (a.version) {
    fprintf(con.out, "%s\n", Compiler::logo + 2);
    return 0;
  }
  if (!a.have_input) return usage_error(con, "no input file");
  if (!a.have_output) a.output = a.input == "-" ? "-" : default_output(a.input);
  Compiler c(con, std::move(opener));
  c.opt = a.opt;
  c.opt.batch = true;
  c.opt.outname = a.output;
  c.wr.keep_underscore = a.keep_underscore;
  c.host.include_dirs = a.include_dirs;
  return c.run_batch(a.input.c_str(), a.output.c_str());
}

}  // namespace mz7

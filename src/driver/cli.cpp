// The batch command line: options instead of the start-up dialogue, no
// pauses at errors, diagnostics in the FILE:LINE form, and exit statuses
// that scripts and make can rely on.
#include <cerrno>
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
    "  -I DIR               look for include files also in DIR, after the\n"
    "                       name as written (repeatable, tried in order)\n"
    "  --keep-underscore    write '_' in names as '_' instead of '#'\n"
    "  --keep-output        keep the output file (with its error blocks) when\n"
    "                       the source has errors; by default none is left\n"
    "  -v, --verbose        show banner, function names and summary\n"
    "  -h, --help           show this help\n"
    "  --version            show the version\n"
    "  --                   end of options (a FILE may then begin with -)\n"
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

// Usage errors are one line, so that a script's log shows the whole problem.
int usage_error(const Console& con, const std::string& msg) {
  fprintf(con.err, "mz7: %s (try 'mz7 --help')\n", msg.c_str());
  fflush(con.err);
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

// A directory for -I, without trailing slashes so that names found through
// it read as DIR/name in diagnostics.
std::string include_dir(std::string d) {
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

std::string add_operand(Args& a, const std::string& s) {
  if (a.have_input) return "more than one input file: '" + s + "'";
  a.input = s;
  a.have_input = true;
  return "";
}

// Parses the arguments as the usual command-line tools do: options and the
// FILE in any order, short flags grouped (-carp), -o and -I with their value
// attached (-oOUT) or as the next argument, "--" ending the options.
// Returns an error text, empty on success.
std::string parse_args(int argc, const char* const* argv, Args& a) {
  a.opt.verbose = false;
  bool options_done = false;
  for (int i = 1; i < argc; ++i) {
    std::string s = argv[i];
    if (options_done || s == "-" || s.empty() || s[0] != '-') {
      std::string err = add_operand(a, s);
      if (!err.empty()) return err;
    } else if (s == "--") {
      options_done = true;
    } else if (s == "--version") {
      a.version = true;
    } else if (s == "--keep-underscore") {
      a.keep_underscore = true;
    } else if (s == "--keep-output") {
      a.opt.keep_output = true;
    } else if (char c = long_flag(s)) {
      set_flag(a, c);
    } else if (s.rfind("--", 0) == 0) {
      return "unknown option '" + s + "'";
    } else {
      for (size_t k = 1; k < s.size(); ++k) {
        char c = s[k];
        if (c == 'o' || c == 'I') {
          std::string val = s.substr(k + 1);
          if (val.empty()) {
            if (i + 1 >= argc) return std::string("option '-") + c + "' needs an argument";
            val = argv[++i];
          }
          if (c == 'o') {
            a.output = val;
            a.have_output = true;
          } else if (val.empty()) {
            return "option '-I' needs a directory";
          } else {
            a.include_dirs.push_back(include_dir(val));
          }
          break;
        }
        if (!set_flag(a, c)) return std::string("unknown option '-") + c + "'";
      }
    }
  }
  return "";
}

// The default output: FILE's base name with its extension replaced by .asm
// (appended when it has none), in the current folder.
std::string default_output(const std::string& input) {
  std::string base = input.substr(input.find_last_of('/') + 1);
  size_t dot = base.find_last_of('.');
  if (dot != std::string::npos && dot > 0) base.erase(dot);
  return base + ".asm";
}

// Why a file could not be opened, for the one-line message.
std::string open_problem(const char* name, int err) {
  if (strlen(name) >= FNAMESIZE) return "name longer than 81 characters";
  if (!*name) return "empty name";
  return err ? strerror(err) : "cannot be opened";
}

}  // namespace

// A run that ends early still writes out what its output had buffered. A
// failure there is reported, unless a failed write was what ended the run.
void Compiler::end_output_early(bool to_stdout) {
  bool reported = host.write_failed;
  int16_t out = wr.output;
  wr.output = 0;
  bool failed = tifclose(out) != 0;
  if (to_stdout) failed = fflush(host.con.out) != 0 || ferror(host.con.out) || failed;
  if (!failed || reported) return;
  try {
    output_failed();
  } catch (const RunEnd&) {
    // The run is ending already; its status stays.
  }
}

int Compiler::run_batch(const char* src, const char* out) {
  opt.batch = true;
  // Nobody reads the output while this run goes on: it is written in blocks.
  host.flush_lines = false;
  bool to_stdout = strcmp(out, "-") == 0;
  try {
    if (opt.verbose) {
      tiputs(logo);
      tiputchar('\n');
    }
    if (strcmp(src, "-") != 0) {
      char name[FNAMESIZE] = "";
      errno = 0;
      if (strlen(src) < FNAMESIZE) sc.input = tifopen(strcpy(name, src), "r");
      if (!sc.input) {
        fprintf(host.con.err, "mz7: cannot open input file '%s': %s\n", src,
                open_problem(src, errno).c_str());
        return 2;
      }
    }
    if (!to_stdout) {
      // Opening the source for writing would destroy it before it is read.
      if (is_open_unit(out)) {
        fprintf(host.con.err, "mz7: output file '%s' is the input file\n", out);
        tifclose(sc.input);
        return 2;
      }
      errno = 0;
      if (strlen(out) < FNAMESIZE) wr.output = open_batch_output(out);
      if (!wr.output) {
        fprintf(host.con.err, "mz7: cannot create output file '%s': %s\n", out,
                open_problem(out, errno).c_str());
        tifclose(sc.input);
        return 2;
      }
    }
    compile();
    // Standard output is buffered: a failed write may only show when it is
    // flushed, and must still give the output error.
    if (to_stdout && (fflush(host.con.out) != 0 || ferror(host.con.out))) {
      host.write_failed = true;
      output_failed();
    }
    if (opt.verbose) {
      host.unit0_out = host.con.err;
      summary();
    }
  } catch (const RunEnd& end) {
    end_output_early(to_stdout);
    return finish(settle_output(end.status));
  }
  return finish(settle_output(er.errcnt ? 1 : 0));
}

int main_entry(int argc, const char* const* argv, const Console& con, FileOpener opener,
               FileMover mover) {
  if (argc <= 1) {
    Compiler c(con, std::move(opener));
    return c.run();
  }
  Args a;
  std::string err = parse_args(argc, argv, a);
  if (!err.empty()) return usage_error(con, err);
  if (a.help) {
    fputs(USAGE, con.out);
    fflush(con.out);
    return 0;
  }
  if (a.version) {
    fprintf(con.out, "%s\n", Compiler::logo + 2);
    fflush(con.out);
    return 0;
  }
  if (!a.have_input) return usage_error(con, "no input file");
  if (!a.have_output) a.output = a.input == "-" ? "-" : default_output(a.input);
  Compiler c(con, std::move(opener));
  c.host.mover = std::move(mover);
  c.opt = a.opt;
  c.opt.batch = true;
  // The name that a failed write reports; standard output has none.
  c.opt.outname = a.output == "-" ? "" : a.output;
  c.wr.keep_underscore = a.keep_underscore;
  c.host.include_dirs = a.include_dirs;
  return c.run_batch(a.input.c_str(), a.output.c_str());
}

}  // namespace mz7

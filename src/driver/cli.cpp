// The batch command line: options instead of the start-up dialogue, no
// pauses at errors, diagnostics in the FILE:LINE form, and exit statuses
// that scripts and make can rely on.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/compiler.h"
#include "driver/args.h"
#include "driver/big_stack.h"
#include "driver/mz7.h"
#include "fileio/replace.h"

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
    "  -O, --optimize       improve the code of each function: the program\n"
    "                       computes the same, in fewer cycles\n"
    "  -I DIR               look for include files also in DIR, after the\n"
    "                       name as written (repeatable, tried in order)\n"
    "  -D NAME[=VALUE]      define NAME as VALUE (default 1) before the first\n"
    "                       line, as #define does (repeatable)\n"
    "  -W NAME, -Wno-NAME   turn the warning NAME on or off: six-chars,\n"
    "                       undefined-function, grouping, logical-value,\n"
    "                       macro-value, pointer-scale (all on by default)\n"
    "  -Werror              make warnings errors; -w: no warnings\n"
    "  --color[=WHEN]       colour the messages: auto (default; on a terminal,\n"
    "                       unless NO_COLOR is set), always or never\n"
    "  -MD                  after a run without errors, write the make rule of\n"
    "                       the output's dependencies (OUT with .d)\n"
    "  -MF FILE             write it to FILE; -MT TARGET: name TARGET as the\n"
    "                       rule's target; -MP: a rule for each include file\n"
    "  --keep-underscore    write '_' in names as '_' instead of '#'\n"
    "  --keep-output        keep the output file (with its error blocks) when\n"
    "                       the source has errors; by default none is left\n"
    "  -w                   show no warnings\n"
    "  -Wno-nul, -Wnul      turn off (on) the warning of a NUL byte in a line\n"
    "  -v, --verbose        show banner, function names and summary\n"
    "  -h, --help           show this help\n"
    "  --version            show the version\n"
    "  --                   end of options (a FILE may then begin with -)\n"
    "\n"
    "Exit status: 0 no errors, 1 errors in the source, 2 usage error.\n";

// Usage errors are one line, so that a script's log shows the whole problem.
int usage_error(const Console& con, const std::string& prog, const std::string& msg) {
  fprintf(con.err, "%s\n", cli::usage_error(prog, msg).c_str());
  fflush(con.err);
  return 2;
}

// Colour on standard error: asked for, or a terminal and NO_COLOR not set.
bool use_color(ColorMode mode, FILE* err) {
  if (mode != ColorMode::Auto) return mode == ColorMode::Always;
  const char* no_color = getenv("NO_COLOR");
  return isatty(fileno(err)) && !(no_color && *no_color);
}

// The default output: FILE's base name with its extension replaced by .asm
// (appended when it has none), in the current folder.
std::string default_output(const std::string& input) {
  std::string base = input.substr(input.find_last_of('/') + 1);
  size_t dot = base.find_last_of('.');
  if (dot != std::string::npos && dot > 0) base.erase(dot);
  return base + ".asm";
}

// The dependency file, after a run that succeeded: written whole under a
// temporary name and renamed into place, as the output is.
int write_dependencies(const Compiler& c, const Args& a, const Console& con) {
  std::vector<std::string> targets = a.deps.targets;
  if (targets.empty()) targets.push_back(a.output == "-" ? default_output(a.input) : a.output);
  std::vector<std::string> files;
  if (a.input != "-") files.push_back(a.input);
  files.insert(files.end(), c.dg.includes_opened.begin(), c.dg.includes_opened.end());
  std::string name = dependency_file(a.deps, a.input, a.output);
  fileio::FileOps ops;
  ops.rename = c.host.mover.rename;
  ops.remove = c.host.mover.remove;
  std::string why;
  if (fileio::write_whole(name, dependency_text(targets, files, a.deps.phony), why, ops)) return 0;
  fprintf(con.err, "%s: cannot write dependency file '%s': %s\n", c.opt.program.c_str(), name.c_str(), why.c_str());
  fflush(con.err);
  return 1;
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
  opt_abandon();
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
        fprintf(host.con.err, "%s: cannot open input file '%s': %s\n", opt.program.c_str(), src,
                open_problem(src, errno).c_str());
        return 2;
      }
    }
    if (!to_stdout) {
      // Opening the source for writing would destroy it before it is read.
      if (is_open_unit(out)) {
        fprintf(host.con.err, "%s: output file '%s' is the input file\n", opt.program.c_str(), out);
        tifclose(sc.input);
        return 2;
      }
      errno = 0;
      if (strlen(out) < FNAMESIZE) wr.output = open_batch_output(out);
      if (!wr.output) {
        fprintf(host.con.err, "%s: cannot create output file '%s': %s\n", opt.program.c_str(), out,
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
  return finish(settle_output(er.errcnt || dg.warning_errors ? 1 : 0));
}

namespace {

int run_command_line(int argc, const char* const* argv, const Console& con, FileOpener opener,
                     FileMover mover) {
  if (argc <= 1) {
    Compiler c(con, std::move(opener));
    return c.run();
  }
  std::string prog = cli::program_name(argv[0], "mz7");
  Args a;
  std::string err = parse_args(argc, argv, a);
  if (!err.empty()) return usage_error(con, prog, err);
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
  if (!a.have_input) return usage_error(con, prog, "no input file");
  if (!a.have_output) a.output = a.input == "-" ? "-" : default_output(a.input);
  Compiler c(con, std::move(opener));
  c.host.mover = std::move(mover);
  c.opt = a.opt;
  c.opt.batch = true;
  c.opt.program = prog;
  // The name that a failed write reports; standard output has none.
  c.opt.outname = a.output == "-" ? "" : a.output;
  c.wr.keep_underscore = a.keep_underscore;
  c.host.include_dirs = a.include_dirs;
  c.dg.color = use_color(a.color, con.err);
  int status = c.run_batch(a.input.c_str(), a.output.c_str());
  if (status == 0 && a.deps.write) status = write_dependencies(c, a, con);
  return status;
}

}  // namespace

int main_entry(int argc, const char* const* argv, const Console& con, FileOpener opener,
               FileMover mover) {
  return run_with_stack([&] { return run_command_line(argc, argv, con, std::move(opener), std::move(mover)); });
}

}  // namespace mz7

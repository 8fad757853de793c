// mz7run: compile a C source with mz7, link it with the run-time library
// and run it in the simulator, with this process's standard streams.
#include <cstdio>

#include "fileio/replace.h"

#include "cli/options.h"
#include "compile.h"
#include "options.h"
#include "runner.h"
#include "runtime.h"
#include "ti99_run.h"

namespace {

using namespace mz7::run;

constexpr int STATUS_BUILD_ERROR = 1;
constexpr int STATUS_USAGE = 2;
constexpr int STATUS_RUN_STOPPED = 125;
constexpr int STATUS_STACK_OVERFLOW = 255;  // as the run-time library's own stop

// Each file is written under a temporary name and renamed into place, so a
// failed write leaves the older file as it was.
bool write_file(const std::string& name, const std::string& text) {
  std::string why;
  if (mz7::fileio::write_whole(name, text, why)) return true;
  std::fprintf(stderr, "mz7run: cannot write '%s': %s\n", name.c_str(), why.c_str());
  return false;
}

// Writes every library module as DIR/NAME.
int write_runtime(const std::string& dir) {
  for (int i = 0; i < RUNTIME_MODULES_COUNT; ++i)
    if (!write_file(dir + "/" + RUNTIME_MODULES[i].name, RUNTIME_MODULES[i].text)) return STATUS_BUILD_ERROR;
  return 0;
}

// The file read by the compile that the kept assembly would replace: the
// source (checked before the compile) or an include (after it).
std::string replaced_input(const std::string& asm_name, const std::vector<std::string>& read) {
  for (const std::string& name : read)
    if (name != "-" && mz7::fileio::same_file(asm_name, name)) return name;
  return "";
}

int refuse_keep(const std::string& asm_name, const std::string& input) {
  std::fprintf(stderr, "mz7run: the kept assembly '%s' is the input file '%s'; it is left as it was\n",
               asm_name.c_str(), input.c_str());
  return STATUS_USAGE;
}

int run(const RunArgs& a) {
  std::string asm_name = assembly_name(a.source);
  std::string input = a.keep ? replaced_input(asm_name, {a.source}) : "";
  if (!input.empty()) return refuse_keep(asm_name, input);
  std::vector<std::string> args = a.compiler_args;
  mz7::FileOpener opener;
  if (a.target == Target::Ti99) {
    // The library's include file is found after the user's directories.
    args.insert(args.end() - 2, {"-I", TI99_INCLUDE_DIR});
    opener = ti99_include_opener();
  }
  CompileResult c = compile_c(args, stdin, stderr, opener);
  if (c.status != 0) return c.status;
  input = a.keep ? replaced_input(asm_name, c.files_read) : "";
  if (!input.empty()) return refuse_keep(asm_name, input);
  if (a.keep && !write_file(asm_name, c.assembly)) return STATUS_BUILD_ERROR;
  mz7::as::LinkResult link = link_program(asm_name, c.assembly, a.target);
  if (!link.ok) {
    for (const auto& d : link.diagnostics) std::fprintf(stderr, "%s\n", mz7::as::format(d).c_str());
    if (link.diagnostics.empty()) std::fprintf(stderr, "mz7run: the link failed\n");
    if (!a.keep)
      std::fprintf(stderr, "mz7run: --keep writes the compiler's output to %s\n", asm_name.c_str());
    return STATUS_BUILD_ERROR;
  }
  if (a.map) std::fputs(mz7::as::format_map(link.image).c_str(), stderr);
  if (a.target == Target::Ti99) return run_ti99(a, link.image);

  StreamHost host(stdin, stdout, stderr);
  mz7::SymbolMap symbols = mz7::SymbolMap::of(link.image);
  host.symbols = &symbols;
  RunOutcome r = run_image(link.image, host, a.max_steps);
  if (!host.flush() && r.stop == mz7::sim::Stop::Exited) {
    r.stop = mz7::sim::Stop::OutputLost;
    r.message = "output lost: " + host.output_lost();
  }
  if (r.stop == mz7::sim::Stop::OutputLost) {
    std::fprintf(stderr, "mz7run: %s\n", r.message.c_str());
    return STATUS_RUN_STOPPED;
  }
  if (r.stop == mz7::sim::Stop::StackOverflow) {
    std::fprintf(stderr, "mz7run: %s%s\n", r.message.c_str(), symbols.in_function(r.stop_at).c_str());
    return STATUS_STACK_OVERFLOW;
  }
  if (a.stats)
    std::fprintf(stderr, "mz7run: %llu instructions, %llu cycles\n",
                 static_cast<unsigned long long>(r.steps), static_cast<unsigned long long>(r.cycles));
  if (r.stop != mz7::sim::Stop::Exited) {
    std::fprintf(stderr, "mz7run: the run stopped: %s\n", r.message.c_str());
    return STATUS_RUN_STOPPED;
  }
  return r.status;
}

}  // namespace

int main(int argc, char** argv) {
  RunArgs a;
  std::string err = parse_run_args(argc, argv, a);
  if (!err.empty()) {
    std::fprintf(stderr, "mz7run: %s (try 'mz7run --help')\n", err.c_str());
    return STATUS_USAGE;
  }
  if (a.help) {
    std::fputs(RUN_USAGE, stdout);
    return 0;
  }
  if (a.version) {
    std::puts(mz7::cli::version_line("mz7run").c_str());
    return 0;
  }
  if (!a.runtime_dir.empty())
    return a.target == Target::Ti99 ? write_ti99_runtime(a.runtime_dir) : write_runtime(a.runtime_dir);
  return run(a);
}

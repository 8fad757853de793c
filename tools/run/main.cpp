// mz7run: compile a C source with mz7, link it with the run-time library
// and run it in the simulator, with this process's standard streams.
#include <cstdio>
#include <fstream>

#include "cli/options.h"
#include "compile.h"
#include "options.h"
#include "runner.h"
#include "runtime.h"

namespace {

using namespace mz7::run;

constexpr int STATUS_BUILD_ERROR = 1;
constexpr int STATUS_USAGE = 2;
constexpr int STATUS_RUN_STOPPED = 125;

bool write_file(const std::string& name, const std::string& text) {
  std::ofstream out(name, std::ios::binary);
  out << text;
  return bool(out.flush());
}

// Writes every library module as DIR/NAME.
int write_runtime(const std::string& dir) {
  for (int i = 0; i < RUNTIME_MODULE_COUNT; ++i) {
    std::string name = dir + "/" + RUNTIME_MODULES[i].name;
    if (!write_file(name, RUNTIME_MODULES[i].text)) {
      std::fprintf(stderr, "mz7run: cannot write '%s'\n", name.c_str());
      return STATUS_BUILD_ERROR;
    }
  }
  return 0;
}

int run(const RunArgs& a) {
  CompileResult c = compile_c(a.compiler_args, stdin, stderr);
  if (c.status != 0) return c.status;
  std::string asm_name = assembly_name(a.source);
  if (a.keep && !write_file(asm_name, c.assembly)) {
    std::fprintf(stderr, "mz7run: cannot write '%s'\n", asm_name.c_str());
    return STATUS_BUILD_ERROR;
  }
  mz7::as::LinkResult link = link_program(asm_name, c.assembly);
  if (!link.ok) {
    for (const auto& d : link.diagnostics) std::fprintf(stderr, "%s\n", mz7::as::format(d).c_str());
    if (link.diagnostics.empty()) std::fprintf(stderr, "mz7run: the link failed\n");
    if (!a.keep)
      std::fprintf(stderr, "mz7run: --keep writes the compiler's output to %s\n", asm_name.c_str());
    return STATUS_BUILD_ERROR;
  }
  if (a.map) std::fputs(mz7::as::format_map(link.image).c_str(), stderr);

  StreamHost host(stdin, stdout, stderr);
  RunOutcome r = run_image(link.image, host, a.max_steps);
  std::fflush(stdout);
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
  if (!a.runtime_dir.empty()) return write_runtime(a.runtime_dir);
  return run(a);
}

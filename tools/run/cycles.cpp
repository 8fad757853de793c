// mz7-cycles: compiles, links and runs each benchmark program given on the
// command line and prints its instruction and cycle counts, so that changes
// to the run-time library can be compared. A benchmark checks its own
// result and returns 0 when it is right; any other status is reported and
// makes the command fail.
#include <cstdio>
#include <string>

#include "compile.h"
#include "runner.h"

namespace {

using namespace mz7::run;

// Standard input is empty and the program's output is counted, not shown.
class QuietHost : public mz7::sim::Host {
 public:
  int get_byte() override { return -1; }
  void put_byte(int) override { ++written; }
  void put_err_byte(int b) override { std::fputc(b & 0xFF, stderr); }
  unsigned long written = 0;
};

std::string base_name(const std::string& path) {
  std::string b = path.substr(path.find_last_of('/') + 1);
  size_t dot = b.find_last_of('.');
  return dot == std::string::npos ? b : b.substr(0, dot);
}

// Returns true when the benchmark ran and reported success.
bool bench(const std::string& path) {
  // The source goes in as standard input, so the length of its path
  // does not matter.
  FILE* src = std::fopen(path.c_str(), "r");
  if (!src) {
    std::fprintf(stderr, "mz7-cycles: cannot open '%s'\n", path.c_str());
    return false;
  }
  CompileResult c = compile_c({"-"}, src, stderr);
  std::fclose(src);
  if (c.status != 0) return false;
  mz7::as::LinkResult link = link_program(base_name(path) + ".asm", c.assembly);
  if (!link.ok) {
    for (const auto& d : link.diagnostics) std::fprintf(stderr, "%s\n", mz7::as::format(d).c_str());
    return false;
  }
  QuietHost host;
  RunOutcome r = run_image(link.image, host, 1000000000);
  bool ok = r.stop == mz7::sim::Stop::Exited && r.status == 0;
  std::printf("%-12s %12llu %14llu  %s\n", base_name(path).c_str(),
              static_cast<unsigned long long>(r.steps), static_cast<unsigned long long>(r.cycles),
              ok ? "ok" : (r.message.empty() ? "wrong result" : r.message.c_str()));
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: mz7-cycles PROGRAM.c...\n");
    return 2;
  }
  std::printf("%-12s %12s %14s\n", "program", "instructions", "cycles");
  bool all_ok = true;
  for (int i = 1; i < argc; ++i) all_ok = bench(argv[i]) && all_ok;
  return all_ok ? 0 : 1;
}

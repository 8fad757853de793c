// mz7-cycles: compiles, links and runs each benchmark program given on the
// command line without options, with in-line pushes (-p) and with the
// optimiser (-O), and prints for each its cycles and code bytes beyond
// those of the empty program in the same setting, and how much faster -O
// is. For the programs that another compiler's published figures exist
// for, it also prints the ratio to those. A benchmark checks its own result
// and returns 0 when it is right; any other status is reported and makes
// the command fail.
//
// With --counts first, it prints instead the exact instructions and cycles
// of each whole run, one line a program and setting: the test compares them
// with the stored counts, so that any change of code or timing shows.
#include <cstdio>
#include <string>
#include <vector>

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

struct Measure {
  bool ok = false;
  std::string why;
  long long cycles = 0, bytes = 0;
  long long steps = 0;
};

// Compiles the source (standard input for the compiler, so that the
// length of its path does not matter) with the flags, runs it and
// measures it.
Measure measure(const std::string& name, const std::string& text,
                const std::vector<std::string>& flags) {
  Measure m;
  FILE* src = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  if (!src) {
    m.why = "cannot read the source";
    return m;
  }
  std::vector<std::string> args = flags;
  args.push_back("-");
  CompileResult c = compile_c(args, src, stderr);
  std::fclose(src);
  if (c.status != 0) {
    m.why = "compile error";
    return m;
  }
  mz7::as::LinkResult link = link_program(name + ".asm", c.assembly);
  if (!link.ok) {
    for (const auto& d : link.diagnostics) std::fprintf(stderr, "%s\n", mz7::as::format(d).c_str());
    m.why = "link error";
    return m;
  }
  QuietHost host;
  RunOutcome r = run_image(link.image, host, 1000000000);
  m.ok = r.stop == mz7::sim::Stop::Exited && r.status == 0;
  if (!m.ok) m.why = r.message.empty() ? "wrong result" : r.message;
  m.cycles = static_cast<long long>(r.cycles);
  m.steps = static_cast<long long>(r.steps);
  m.bytes = link.image.size;
  return m;
}

bool read_file(const std::string& path, std::string& text) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  std::fclose(f);
  return true;
}

const std::vector<std::vector<std::string>> SETTINGS = {{}, {"-p"}, {"-O"}};

// Published cycle counts of another compiler for two of the programs
// (unoptimised and optimised), without its empty program.
struct Published {
  const char* name;
  long long o0, o2;
};
const Published PUBLISHED[] = {{"fibarray", 7100, 1500}, {"bubble", 117000, 21600}};

const char* const SETTING_NAMES[] = {"plain", "-p", "-O"};

// The --counts listing; false when a program failed.
bool print_counts(int argc, char** argv) {
  bool all_ok = true;
  for (int i = 0; i < argc; ++i) {
    std::string text, name = base_name(argv[i]);
    if (!read_file(argv[i], text)) {
      std::fprintf(stderr, "mz7-cycles: cannot open '%s'\n", argv[i]);
      all_ok = false;
      continue;
    }
    for (size_t s = 0; s < SETTINGS.size(); ++s) {
      Measure m = measure(name, text, SETTINGS[s]);
      std::printf("%-10s %-5s %10lld instructions %11lld cycles%s%s\n", name.c_str(), SETTING_NAMES[s],
                  m.steps, m.cycles, m.ok ? "" : "  ", m.ok ? "" : m.why.c_str());
      all_ok = all_ok && m.ok;
    }
  }
  return all_ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--counts") return print_counts(argc - 2, argv + 2) ? 0 : 1;
  if (argc < 2) {
    std::fprintf(stderr, "usage: mz7-cycles [--counts] PROGRAM.c...\n");
    return 2;
  }
  std::vector<Measure> empty;
  for (const auto& s : SETTINGS) empty.push_back(measure("empty", "main() { return 0; }\n", s));
  std::printf("Cycles and code bytes beyond the empty program's:\n");
  std::printf("%-10s %10s %7s %10s %7s %10s %7s %8s\n", "program", "cycles", "bytes", "-p cycles",
              "bytes", "-O cycles", "bytes", "speed-up");
  bool all_ok = true;
  std::vector<std::pair<std::string, long long>> optimised;
  for (int i = 1; i < argc; ++i) {
    std::string text, name = base_name(argv[i]);
    if (!read_file(argv[i], text)) {
      std::fprintf(stderr, "mz7-cycles: cannot open '%s'\n", argv[i]);
      all_ok = false;
      continue;
    }
    std::vector<Measure> ms;
    std::string why;
    for (size_t s = 0; s < SETTINGS.size(); ++s) {
      ms.push_back(measure(name, text, SETTINGS[s]));
      if (!ms.back().ok && why.empty()) why = ms.back().why;
      ms.back().cycles -= empty[s].cycles;
      ms.back().bytes -= empty[s].bytes;
    }
    all_ok = all_ok && why.empty();
    std::printf("%-10s", name.c_str());
    for (const Measure& m : ms) std::printf(" %10lld %7lld", m.cycles, m.bytes);
    if (ms[2].cycles > 0) std::printf(" %7.2fx", double(ms[0].cycles) / double(ms[2].cycles));
    std::printf("%s%s\n", why.empty() ? "" : "  ", why.c_str());
    optimised.push_back({name, ms[2].cycles});
  }
  for (const auto& [name, cycles] : optimised)
    for (const Published& p : PUBLISHED)
      if (name == p.name)
        std::printf("%-10s -O: %lld cycles, %.2f x the published -O0 (%lld), %.2f x the published "
                    "-O2 (%lld)\n",
                    name.c_str(), cycles, double(cycles) / double(p.o0), p.o0,
                    double(cycles) / double(p.o2), p.o2);
  return all_ok ? 0 : 1;
}

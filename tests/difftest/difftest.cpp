// mz7-difftest: compiles programs with and without -O, runs both in the
// simulator and compares their standard output, exit status and how the
// run ended. Programs are generated from seeds, or read from files (the
// regressions kept from earlier differences).
//
//   mz7-difftest --seeds FIRST-LAST [--keep DIR]
//   mz7-difftest --seed-list FILE      (seeds, one a line; # starts a comment)
//   mz7-difftest FILE.c...
//
// A program whose run without -O does not end within the step limit is
// skipped (it says nothing about -O). Exit status 0 when no program
// disagreed, 1 otherwise, 2 for a usage error.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "compile.h"
#include "program_gen.h"
#include "runner.h"

namespace {

using namespace mz7::run;

constexpr uint64_t MAX_STEPS = 3000000;

// Standard input is empty; the program's output is kept.
class MemoryHost : public mz7::sim::Host {
 public:
  int get_byte() override { return -1; }
  void put_byte(int b) override { out += static_cast<char>(b); }
  void put_err_byte(int) override {}
  std::string out;
};

struct Result {
  bool compiled = false;
  std::string why;  // compile or link failure
  mz7::sim::Stop stop = mz7::sim::Stop::Running;
  int status = 0;
  std::string out;
};

Result run_program(const std::string& source, const std::vector<std::string>& flags) {
  Result r;
  FILE* src = fmemopen(const_cast<char*>(source.data()), source.size(), "r");
  if (!src) {
    r.why = "cannot read the program";
    return r;
  }
  FILE* err = tmpfile();
  std::vector<std::string> args = flags;
  args.push_back("-");
  CompileResult c = compile_c(args, src, err);
  fclose(src);
  if (err) fclose(err);
  if (c.status != 0) {
    r.why = "compile status " + std::to_string(c.status);
    return r;
  }
  mz7::as::LinkResult link = link_program("prog.asm", c.assembly);
  if (!link.ok) {
    r.why = link.diagnostics.empty() ? "link failed" : mz7::as::format(link.diagnostics[0]);
    return r;
  }
  r.compiled = true;
  MemoryHost host;
  RunOutcome o = run_image(link.image, host, MAX_STEPS);
  r.stop = o.stop;
  r.status = o.status;
  r.out = host.out;
  return r;
}

bool same(const Result& a, const Result& b) {
  return a.compiled == b.compiled && a.stop == b.stop && a.status == b.status && a.out == b.out;
}

enum class Verdict { Same, Skipped, Differ };

// Compares the program with and without -O, with and without in-line
// pushes; tells what it found on stdout when it differs.
Verdict check(const std::string& name, const std::string& source) {
  const std::vector<std::vector<std::string>> base = {{}, {"-p"}};
  for (const auto& flags : base) {
    Result plain = run_program(source, flags);
    if (!plain.compiled || plain.stop != mz7::sim::Stop::Exited) {
      std::printf("skipped: %s%s: %s without -O\n", name.c_str(), flags.empty() ? "" : " -p",
                  plain.compiled ? "does not end" : "does not compile");
      return Verdict::Skipped;
    }
    std::vector<std::string> opt = flags;
    opt.push_back("-O");
    Result o = run_program(source, opt);
    if (!same(plain, o)) {
      std::printf("DIFFERENT: %s%s: status %d/%d, output %zu/%zu bytes%s%s\n", name.c_str(),
                  flags.empty() ? "" : " -p", plain.status, o.status, plain.out.size(),
                  o.out.size(), o.why.empty() ? "" : ", ", o.why.c_str());
      return Verdict::Differ;
    }
  }
  return Verdict::Same;
}

bool read_whole(const std::string& path, std::string& text) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream s;
  s << f.rdbuf();
  text = s.str();
  return true;
}

int usage() {
  std::fprintf(stderr,
               "usage: mz7-difftest --seeds FIRST-LAST [--keep DIR] | --seed-list FILE | FILE.c...\n");
  return 2;
}

// The seeds of a list file: numbers, one a line, "#" to the end of a line
// a comment. False when the file cannot be read or holds anything else.
bool read_seed_list(const std::string& path, std::vector<uint64_t>& seeds) {
  std::string text;
  if (!read_whole(path, text)) return false;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    size_t b = line.find_first_not_of(" \t\r");
    if (b == std::string::npos) continue;
    size_t e = line.find_last_not_of(" \t\r");
    std::string word = line.substr(b, e - b + 1);
    if (word.find_first_not_of("0123456789") != std::string::npos || word.size() > 18) return false;
    seeds.push_back(std::strtoull(word.c_str(), nullptr, 10));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t first = 0, last = 0;
  bool seeds = false;
  std::vector<uint64_t> listed;
  std::string keep;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--seeds" && i + 1 < argc) {
      std::string r = argv[++i];
      size_t dash = r.find('-');
      if (dash == std::string::npos) return usage();
      first = std::strtoull(r.substr(0, dash).c_str(), nullptr, 10);
      last = std::strtoull(r.substr(dash + 1).c_str(), nullptr, 10);
      if (last < first) return usage();
      seeds = true;
    } else if (a == "--seed-list" && i + 1 < argc) {
      if (!read_seed_list(argv[++i], listed)) {
        std::fprintf(stderr, "mz7-difftest: cannot read the seed list '%s'\n", argv[i]);
        return 2;
      }
      seeds = true;
    } else if (a == "--keep" && i + 1 < argc) {
      keep = argv[++i];
    } else if (!a.empty() && a[0] == '-') {
      return usage();
    } else {
      files.push_back(a);
    }
  }
  if (seeds == !files.empty()) return usage();
  int counts[3] = {0, 0, 0};
  if (seeds && listed.empty())
    for (uint64_t s = first; s <= last; ++s) listed.push_back(s);
  if (seeds) {
    for (uint64_t s : listed) {
      std::string prog = mz7test::random_program(s);
      std::string name = "seed-" + std::to_string(s);
      Verdict v = check(name, prog);
      ++counts[static_cast<int>(v)];
      if (v == Verdict::Differ && !keep.empty()) {
        std::ofstream(keep + "/" + name + ".c") << prog;
      }
    }
  } else {
    for (const std::string& f : files) {
      std::string prog;
      if (!read_whole(f, prog)) {
        std::fprintf(stderr, "mz7-difftest: cannot read '%s'\n", f.c_str());
        return 2;
      }
      ++counts[static_cast<int>(check(f, prog))];
    }
  }
  std::printf("mz7-difftest: %d programs the same, %d different, %d skipped\n", counts[0],
              counts[2], counts[1]);
  return counts[2] ? 1 : 0;
}

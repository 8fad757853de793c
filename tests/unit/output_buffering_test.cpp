// How the output file is written: the interactive run flushes it at every
// line feed, the batch run in whole blocks. The bytes are the same either
// way, and a write that fails is reported wherever the failure shows: at a
// block written in the middle of the run, at the final close, or when the
// run ends early.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "driver/mz7.h"
#include "host/console.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// A source of many small functions whose output spans many stream blocks.
std::string large_source(int functions) {
  std::string s = "int tbl[10];\nchar *msg;\n";
  for (int k = 0; k < functions; ++k) {
    std::string n = std::to_string(k);
    s += "f" + n + "(a, p) int a; char *p; {\n";
    s += "  int i;\n";
    s += "  for (i = 0; i < a; i++) tbl[i] = tbl[i] + i * " + n + ";\n";
    s += "  while (*p) { if (*p == 'x') break; p++; }\n";
    s += "  msg = \"text " + n + "\";\n";
    s += "  if (a > " + n + ") return a; else return -a;\n";
    s += "}\n";
  }
  return s;
}

// An in-memory file system for one run in process: files to read, and the
// files written with the number of writes that reached each of them; the
// batch run's temporary output is renamed and removed here too.
class MemFiles {
 public:
  using File = mz7test::MemoryFile;

  MemFiles() = default;
  MemFiles(const MemFiles&) = delete;
  MemFiles& operator=(const MemFiles&) = delete;

  void put(const std::string& name, const std::string& text) { files_[name].data = text; }
  void answer(const std::string& text) { answers_.data += text; }
  // Standard output, or every file opened for writing from now on, takes
  // `room` bytes and then fails every write.
  void make_full(const std::string& name, size_t room = 0) {
    if (name == "<stdout>") files_[name].room = room;
    else files_.room_for_new = room;
  }
  const File& file(const std::string& name) { return files_[name]; }
  bool has(const std::string& name) const { return files_.has(name); }
  // The names of all files, the console streams included.
  std::vector<std::string> names() const { return files_.names(); }

  // Runs mz7 with the arguments, the answers as standard input and the
  // console output kept in "<stdout>" and "<stderr>".
  int run(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"mz7"};
    for (const auto& a : args) argv.push_back(a.c_str());
    mz7::Console con{answers_.open("r"), files_["<stdout>"].open("w"), files_["<stderr>"].open("w")};
    mz7::FileMover mover;
    mover.rename = [this](const char* from, const char* to) { return files_.rename(from, to); };
    mover.remove = [this](const char* name) { return files_.remove(name); };
    int status = mz7::main_entry(static_cast<int>(argv.size()), argv.data(), con, files_.opener(), mover);
    for (FILE* f : {con.in, con.out, con.err}) fclose(f);
    return status;
  }

 private:
  File answers_;
  mz7test::MemoryFiles files_;
};

int line_count(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// The interactive run writes each line as it ends; the batch run writes the
// same bytes in blocks of the stream's buffer. Covered: a clean program far
// longer than one block, one with errors (whose reports go into the output)
// under every option (the batch run keeping its output).
TEST(OutputBuffering, BatchAndInteractiveRunsWriteTheSameBytes) {
  const struct {
    const char* what;
    std::string source;
    const char* answers;
    std::vector<std::string> flags;
  } cases[] = {
      {"large clean program", large_source(150), "n\nn\nn\nn\nn\n", {}},
      {"errors under every option", "int bad[x];\nmain() { int i; i = ; return i; }\n" +
                                        large_source(20),
       "y\ny\ny\ny\nn\n", {"-c", "-a", "-r", "-p"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemFiles inter;
    inter.put("prog.c", c.source);
    inter.answer(std::string(c.answers) + "prog.c\nout.asm\n");
    int inter_status = inter.run({});

    MemFiles batch;
    batch.put("prog.c", c.source);
    std::vector<std::string> args = c.flags;
    args.insert(args.end(), {"--keep-output", "-o", "out.asm", "prog.c"});
    int batch_status = batch.run(args);

    EXPECT_EQ(batch_status, inter_status);
    const std::string& text = inter.file("out.asm").data;
    EXPECT_EQ(batch.file("out.asm").data, text);
    // One write per line, against a write per block of many lines.
    EXPECT_EQ(inter.file("out.asm").writes, line_count(text));
    EXPECT_LE(batch.file("out.asm").writes * 50, line_count(text));
  }
}

// Checks that standard error ends with the report of a failed write, after
// `before`, and holds it once.
void expect_one_report(const std::string& err, const std::string& report,
                       const std::string& before = "") {
  std::string tail = before + report;
  ASSERT_GE(err.size(), tail.size()) << err;
  EXPECT_EQ(err.substr(err.size() - tail.size()), tail) << err;
  EXPECT_EQ(err.find(report), err.size() - report.size()) << "reported more than once:\n" << err;
}

// A batch run whose output cannot be written: the failure shows at the
// final close for an output shorter than one block, at a block written
// mid-run for a long one, and at the close after the run ended early for
// too many errors, to a file or to standard output. Each way gives the
// report once and status 1.
TEST(OutputBuffering, FailedWriteIsReportedWhereverItShows) {
  std::string many_errors;
  for (int k = 0; k < 45; ++k) many_errors += "int 1;\n";
  const struct {
    const char* what;
    std::string source;
    const char* out;     // the -o operand, and the file made full
    const char* before;  // the text that the report follows
  } cases[] = {
      {"short output, at the close", "int a;\nmain() { a = 1; }\n", "out.asm", ""},
      {"long output, mid-run", large_source(150), "out.asm", ""},
      {"early end, file", many_errors, "out.asm", "mz7: too many errors\n"},
      {"early end, standard output", many_errors, "-", "mz7: too many errors\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MemFiles m;
    m.put("prog.c", c.source);
    bool to_stdout = std::string(c.out) == "-";
    m.make_full(to_stdout ? "<stdout>" : c.out);
    EXPECT_EQ(m.run({"-o", c.out, "prog.c"}), 1);
    std::string name = to_stdout ? "<stdout>" : c.out;
    expect_one_report(m.file("<stderr>").data, "mz7: " + name + ": OUTPUT FILE ERROR\n", c.before);
  }
}

// A write that fails part-way (a disk that fills up after the first block)
// leaves nothing under the output's name: neither the part written, nor the
// temporary it was written to, nor the older output it was to replace. A
// run that ends well replaces the older output.
TEST(OutputBuffering, FailedRunLeavesNoFileUnderTheOutputName) {
  const std::vector<std::string> files = {"<stderr>", "<stdout>", "out.asm", "prog.c"};
  MemFiles m;
  m.put("prog.c", large_source(150));
  m.put("out.asm", "older output\n");
  m.make_full("out.asm", 40000);
  EXPECT_EQ(m.run({"-o", "out.asm", "prog.c"}), 1);
  EXPECT_EQ(m.file("<stderr>").data, "mz7: out.asm: OUTPUT FILE ERROR\n");
  EXPECT_FALSE(m.has("out.asm"));
  EXPECT_EQ(m.names().size(), files.size() - 1) << "a temporary file is left";

  MemFiles ok;
  ok.put("prog.c", "int a;\n");
  ok.put("out.asm", "older output\n");
  EXPECT_EQ(ok.run({"-o", "out.asm", "prog.c"}), 0);
  EXPECT_EQ(ok.names(), files);
  EXPECT_NE(ok.file("out.asm").data.find("A      BSS     2\n"), std::string::npos);
}

// The real thing: a long output to a device that is always full fails at a
// block written mid-run (a short one, at the close, is a golden case).
TEST(OutputBuffering, FullDeviceStopsTheBatchRun) {
  mz7test::ScratchDir dir("buffering");
  mz7test::write_file(dir / "prog.c", large_source(150));
  mz7test::Outcome o = mz7test::run_shell("'" MZ7_BINARY "' -o /dev/full prog.c", {"", dir.path().string(), ""});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err, "mz7: /dev/full: OUTPUT FILE ERROR\n");
}

}  // namespace

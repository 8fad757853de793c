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
  struct File {
    std::string data;
    int writes = 0;
    size_t room = SIZE_MAX;  // bytes that fit before writes fail, as on a full disk
  };

  MemFiles() = default;
  MemFiles(const MemFiles&) = delete;
  MemFiles& operator=(const MemFiles&) = delete;

  void put(const std::string& name, const std::string& text) { files_[name].data = text; }
  void answer(const std::string& text) { answers_.data += text; }
  // Standard output, or every file opened for writing from now on, takes
  // `room` bytes and then fails every write.
  void make_full(const std::string& name, size_t room = 0) {
    if (name == "<stdout>") files_[name].room = room;
    else write_room_ = room;
  }
  const File& file(const std::string& name) { return files_[name]; }
  bool has(const std::string& name) const { return files_.count(name) != 0; }
  // The names of all files, the console streams included.
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const auto& entry : files_) all.push_back(entry.first);
    return all;
  }

  // Runs mz7 with the arguments, the answers as standard input and the
  // console output kept in "<stdout>" and "<stderr>".
  int run(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"mz7"};
    for (const auto& a : args) argv.push_back(a.c_str());
    mz7::Console con{open_in(answers_), open_out(files_["<stdout>"]),
                     open_out(files_["<stderr>"])};
    mz7::FileMover mover;
    mover.rename = [this](const char* from, const char* to) {
      auto it = files_.find(from);
      if (it == files_.end()) return -1;
      files_[to] = it->second;
      files_.erase(it);
      return 0;
    };
    mover.remove = [this](const char* name) { return files_.erase(name) ? 0 : -1; };
    int status = mz7::main_entry(static_cast<int>(argv.size()), argv.data(), con,
                                 [this](const char* n, const char* m) { return open(n, m); },
                                 mover);
    for (FILE* f : {con.in, con.out, con.err}) fclose(f);
    return status;
  }

 private:
  struct Reader {
    std::string text;
    size_t pos = 0;
  };

  static ssize_t read_fn(void* cookie, char* buf, size_t size) {
    auto* r = static_cast<Reader*>(cookie);
    size_t n = std::min(size, r->text.size() - r->pos);
    memcpy(buf, r->text.data() + r->pos, n);
    r->pos += n;
    return static_cast<ssize_t>(n);
  }
  static ssize_t write_fn(void* cookie, const char* buf, size_t size) {
    auto* f = static_cast<File*>(cookie);
    // A failure is 0 bytes written: a negative count throws the C
    // library's buffer bookkeeping off.
    if (size > f->room - f->data.size()) {
      errno = ENOSPC;
      return 0;
    }
    f->data.append(buf, size);
    f->writes++;
    return static_cast<ssize_t>(size);
  }

  FILE* open_in(File& f) {
    auto r = std::make_unique<Reader>();
    r->text = f.data;
    cookie_io_functions_t io{};
    io.read = read_fn;
    FILE* s = fopencookie(r.get(), "r", io);
    readers_.push_back(std::move(r));
    return s;
  }
  FILE* open_out(File& f) {
    cookie_io_functions_t io{};
    io.write = write_fn;
    return fopencookie(&f, "w", io);
  }

  // A file opened for reading shows what was written to it so far.
  FILE* open(const char* name, const char* mode) {
    if (mode[0] != 'r') {
      File& f = files_[name];
      f = File{"", 0, write_room_};
      return open_out(f);
    }
    auto it = files_.find(name);
    if (it == files_.end()) return nullptr;
    return open_in(it->second);
  }

  File answers_;
  size_t write_room_ = SIZE_MAX;
  std::map<std::string, File> files_;
  std::vector<std::unique_ptr<Reader>> readers_;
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
  fs::path dir = fs::temp_directory_path() / ("mz7-buffering-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "prog.c", std::ios::binary) << large_source(150);
  std::string cmd = "cd '" + dir.string() + "' && '" MZ7_BINARY "' -o /dev/full prog.c 2>err";
  int w = std::system(cmd.c_str());
  ASSERT_TRUE(w != -1 && WIFEXITED(w));
  EXPECT_EQ(WEXITSTATUS(w), 1);
  std::ifstream in(dir / "err", std::ios::binary);
  std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(err, "mz7: /dev/full: OUTPUT FILE ERROR\n");
  fs::remove_all(dir);
}

}  // namespace

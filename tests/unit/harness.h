// A compiler driven in process: its console and every file it opens live in
// memory, so a test can feed source lines, call single routines and compare
// the exact text written to the output, the console and output files.
//
//   Harness h;
//   h.src("int x;\n");          // primary source, opened as the input unit
//   h.c.header();
//   EXPECT_EQ(h.out(), "...");  // text written to unit 0 (standard output)
//
// Every stream is a cookie stream owned by the harness, so a file that the
// compiler closes (end of a source, the quit dialogue) stays readable.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/compiler.h"
#include "test_support.h"

namespace mz7test {

class Harness {
 public:
  Harness() : c(make_console(), [this](const char* n, const char* m) { return open(n, m); }) {}
  ~Harness() {
    // The compiler gives up its units first; the streams it closed are marked.
    for (int16_t unit = 1; unit < mz7::NUNITS; ++unit) c.tifclose(unit);
    for (auto& s : streams_)
      if (!s->closed && s->f) fclose(s->f);
    for (MemoryFile* s : {&con_in_, &con_out_, &con_err_})
      if (!s->closed && s->f) fclose(s->f);
  }
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // Registers a file that the compiler can open for reading under `name`.
  void file(const std::string& name, const std::string& text) { files_[name] = text; }

  // Makes `text` the primary source and opens it as the input unit.
  void src(const std::string& text, const std::string& name = "prog.c") {
    file(name, text);
    char buf[mz7::FNAMESIZE];
    snprintf(buf, sizeof buf, "%s", name.c_str());
    c.sc.input = c.tifopen(buf, "r");
    ASSERT_NE(c.sc.input, 0);
  }

  // Preprocesses the first line of `text` (given as the whole source) and
  // returns the line the parsers then see.
  std::string pre(const std::string& text) {
    src(text);
    c.preprocess();
    return line();
  }

  // The current line, and the text from the cursor on.
  std::string line() const { return reinterpret_cast<const char*>(c.sc.line); }
  std::string rest() const { return reinterpret_cast<const char*>(c.sc.line + c.sc.lptr); }

  // Puts `text` into the line buffer as the last line of the input, with
  // the cursor at `lptr`: routines that reach its end find no more input.
  void set_line(const std::string& text, int lptr = 0) {
    memset(c.sc.line, 0, mz7::LINESIZE);
    memcpy(c.sc.line, text.data(), std::min<size_t>(text.size(), mz7::LINESIZE - 1));
    c.sc.lptr = static_cast<int16_t>(lptr);
    c.sc.eof = 1;
  }

  // Appends answer lines to standard input (read at error pauses); call it
  // before the compiler first reads standard input.
  void answers(const std::string& text) { con_in_.data += text; }

  // Everything written to standard output (unit 0) so far; `take` returns
  // only what was written since the previous `take`.
  std::string out() { return con_out_.text(); }
  std::string take() {
    std::string all = out();
    std::string fresh = all.substr(taken_);
    taken_ = all.size();
    return fresh;
  }
  // Everything written to standard error so far.
  std::string err() { return con_err_.text(); }
  // Opens an output file as the compiler's output unit.
  void open_output(const std::string& name = "out.asm") {
    char buf[mz7::FNAMESIZE];
    snprintf(buf, sizeof buf, "%s", name.c_str());
    c.wr.output = c.tifopen(buf, "w");
    ASSERT_NE(c.wr.output, 0);
  }
  // Opens an output unit whose every write fails.
  void open_failing_output() {
    fail_next_ = true;
    open_output("bad.asm");
  }
  // The text written to a file opened for writing, and whether it was closed.
  std::string written(const std::string& name = "out.asm") { return stream(name).text(); }
  bool closed(const std::string& name) { return stream(name).closed; }

  // Runs `f` and returns the status of the early end it caused, or -1 when
  // it returned normally.
  static int status_of(const std::function<void()>& f) {
    try {
      f();
    } catch (const mz7::RunEnd& e) {
      return e.status;
    }
    return -1;
  }

 private:
  mz7::Console make_console() {
    con_in_.open("r");
    con_out_.open("w");
    con_err_.open("w");
    return mz7::Console{con_in_.f, con_out_.f, con_err_.f};
  }

  FILE* open(const char* name, const char* mode) {
    auto s = std::make_unique<MemoryFile>();
    if (mode[0] == 'r') {
      auto it = files_.find(name);
      if (it == files_.end()) return nullptr;
      s->data = it->second;
    } else {
      s->fail_writes = fail_next_;
      fail_next_ = false;
    }
    s->open(mode);
    opened_[name] = s.get();
    FILE* f = s->f;
    streams_.push_back(std::move(s));
    return f;
  }

  MemoryFile& stream(const std::string& name) {
    auto it = opened_.find(name);
    if (it == opened_.end()) {
      ADD_FAILURE() << "no stream was opened as " << name;
      static MemoryFile none;
      return none;
    }
    return *it->second;
  }

  MemoryFile con_in_, con_out_, con_err_;
  std::map<std::string, std::string> files_;
  std::map<std::string, MemoryFile*> opened_;
  std::vector<std::unique_ptr<MemoryFile>> streams_;
  size_t taken_ = 0;
  bool fail_next_ = false;

 public:
  mz7::Compiler c;
};

// Captures the tab rule of the output: the first field of an instruction
// starts at column 8, the operand at column 16 and a comment at column 40.
// Built only from those column numbers, so tests can state lines briefly.
inline std::string pad_to(std::string s, size_t col) {
  if (s.size() < col - 1) s.append(col - 1 - s.size(), ' ');
  return s;
}
inline std::string ins(const std::string& mnemonic, const std::string& operand = "",
                       const std::string& cmt = "") {
  std::string s = pad_to("", 8) + mnemonic;
  if (!operand.empty() || !cmt.empty()) s = pad_to(s, 16) + operand;
  if (!cmt.empty()) s = pad_to(s, 40) + cmt;
  return s + "\n";
}

}  // namespace mz7test

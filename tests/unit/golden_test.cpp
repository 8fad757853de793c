// End-to-end golden cases: every folder under tests/golden is one case. The
// runner copies the folder to a scratch directory, runs the real mz7 binary
// there with the case's dialogue answers (file `answers`) or command line
// (file `args`, one argument a line, with `stdin` as standard input when the
// case has one), and compares what the run produced with the expected files:
//
//   expected.asm     the output file out.asm, byte for byte; when a case has
//                    no expected.asm the run must not create out.asm at all
//   expected.stdout  standard output
//   expected.stderr  standard error
//   expected.status  the exit status as a decimal number
//
// Every case has the last three (an empty file where nothing is printed);
// a case that lacks one fails. The cases are the folders listed when the
// build was configured, and a list without any fails. A batch case that
// expects an out.asm and a failing status runs with --keep-output, which
// keeps the output with its error blocks.
//
// A run killed by a signal or stopped by the time limit always fails. A
// failing case keeps its scratch directory and names it in the message.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTimeLimitSeconds = 30;


using mz7test::sh_quote;

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

// Shows control characters and bytes above 126 so that blanks, tabs and
// carriage returns are visible in a failure message.
std::string visible(const std::string& s) {
  std::string v;
  for (unsigned char c : s) {
    if (c == '\t') {
      v += "\\t";
    } else if (c == '\n') {
      v += "\\n";
    } else if (c < 32 || c > 126) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      v += buf;
    } else {
      v += static_cast<char>(c);
    }
  }
  return v;
}

std::string first_difference(const std::string& expected, const std::string& actual) {
  std::size_t pos = 0;
  while (pos < expected.size() && pos < actual.size() && expected[pos] == actual[pos]) ++pos;
  // Both texts agree up to pos, so the line that holds pos starts at the same
  // index in each.
  std::size_t start = pos == 0 ? 0 : expected.rfind('\n', pos - 1);
  start = (pos == 0 || start == std::string::npos) ? 0 : start + 1;
  auto line_of = [start](const std::string& text) {
    if (start >= text.size()) return std::string("<end of file>");
    std::size_t end = text.find('\n', start);
    return visible(text.substr(start, end == std::string::npos ? std::string::npos : end - start + 1));
  };
  std::size_t line_no = 1 + static_cast<std::size_t>(std::count(expected.begin(), expected.begin() + pos, '\n'));
  std::ostringstream msg;
  msg << "first difference at byte " << pos << ", line " << line_no << ":\n"
      << "  expected: " << line_of(expected) << "\n"
      << "  actual:   " << line_of(actual) << "\n";
  return msg.str();
}

// A unified diff of the two files when the diff program is there, else empty.
std::string unified_diff(const fs::path& expected, const fs::path& actual) {
  std::string cmd = "diff -u --label expected --label actual " + sh_quote(expected.string()) + " " +
                    sh_quote(actual.string()) + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {};
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0 && out.size() < 20000) out.append(buf, n);
  pclose(p);
  return out;
}

struct RunResult {
  int status = -1;         // exit status when the process exited normally
  std::string how_ended;   // empty when the process exited normally
};

RunResult run_shell(const std::string& cmd) {
  RunResult r;
  int w = std::system(cmd.c_str());
  if (w == -1) {
    r.how_ended = "could not start the shell";
  } else if (WIFSIGNALED(w)) {
    r.how_ended = "killed by signal " + std::to_string(WTERMSIG(w));
  } else if (WIFEXITED(w)) {
    // The shell reports a child killed by signal N as status 128 + N, and
    // timeout reports an expired limit as 124; mz7 itself exits with 0 to 2.
    r.status = WEXITSTATUS(w);
    if (r.status == 124) r.how_ended = "stopped after " + std::to_string(kTimeLimitSeconds) + " seconds";
    if (r.status > 128) r.how_ended = "killed by signal " + std::to_string(r.status - 128);
  } else {
    r.how_ended = "ended abnormally";
  }
  return r;
}

// The case names, from the build's comma-separated list.
std::vector<std::string> case_names() {
  std::vector<std::string> names;
  std::string list = MZ7_GOLDEN_LIST;
  size_t start = 0;
  while (start < list.size()) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    if (comma > start) names.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}

const char* const kExpectedFiles[] = {"expected.status", "expected.stdout", "expected.stderr"};

TEST(GoldenCases, ThereAreSome) { EXPECT_FALSE(case_names().empty()) << "no golden cases in " MZ7_GOLDEN_DIR; }

std::string test_name(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class Golden : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    source_ = fs::path(MZ7_GOLDEN_DIR) / GetParam();
    if (!fs::is_directory(source_)) FAIL() << "case folder " << source_ << " is gone";
    scratch_ = fs::temp_directory_path() /
               ("mz7-golden-" + std::to_string(getpid()) + "-" + GetParam());
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
    work_ = scratch_ / "case";
    fs::copy(source_, work_, fs::copy_options::recursive);
  }

  void TearDown() override {
    if (scratch_.empty()) return;
    if (HasFailure())
      std::cerr << "scratch copy kept in " << scratch_ << "\n";
    else
      fs::remove_all(scratch_);
  }

  // The shell command that runs the case in its scratch copy.
  std::string command() const {
    std::string cmd = "cd " + sh_quote(work_.string()) + " && ";
    if (fs::exists("/usr/bin/timeout") || fs::exists("/bin/timeout"))
      cmd += "timeout -k 5 " + std::to_string(kTimeLimitSeconds) + " ";
    cmd += sh_quote(MZ7_BINARY);
    std::string in = "/dev/null";
    if (fs::exists(work_ / "answers")) {
      in = (work_ / "answers").string();
    } else if (auto args = mz7test::read_file_if(work_ / "args")) {
      if (keeps_output()) cmd += " --keep-output";
      for (const auto& a : split_lines(*args)) cmd += " " + sh_quote(a);
      if (fs::exists(work_ / "stdin")) in = (work_ / "stdin").string();
    }
    cmd += " <" + sh_quote(in) + " >" + sh_quote((scratch_ / "stdout").string()) + " 2>" +
           sh_quote((scratch_ / "stderr").string());
    return cmd;
  }

  // A batch case whose expected output file goes with a failing status.
  bool keeps_output() const {
    auto status = mz7test::read_file_if(source_ / "expected.status");
    return fs::exists(source_ / "expected.asm") && status && std::atoi(status->c_str()) != 0;
  }

  // Compares one produced file with its expected file, byte for byte.
  void compare(const std::string& what, const fs::path& expected, const fs::path& actual) {
    auto want = mz7test::read_file_if(expected);
    auto got = mz7test::read_file_if(actual);
    if (!got) {
      ADD_FAILURE() << what << ": " << actual.filename() << " was not produced";
      return;
    }
    if (*want == *got) return;
    ADD_FAILURE() << what << " differs from " << expected.filename() << "\n"
                  << first_difference(*want, *got) << unified_diff(expected, actual);
  }

  fs::path source_, scratch_, work_;
};

TEST_P(Golden, Matches) {
  ASSERT_TRUE(fs::exists(work_ / "answers") || fs::exists(work_ / "args"))
      << "a case needs an `answers` or an `args` file";
  for (const char* name : kExpectedFiles)
    ASSERT_TRUE(fs::exists(source_ / name)) << "the case has no " << name;
  fs::remove(work_ / "out.asm");

  RunResult run = run_shell(command());
  ASSERT_TRUE(run.how_ended.empty()) << "mz7 " << run.how_ended;

  int want = std::atoi(mz7test::read_file_if(source_ / "expected.status")->c_str());
  EXPECT_EQ(run.status, want) << "exit status differs from expected.status";
  if (fs::exists(source_ / "expected.asm"))
    compare("out.asm", source_ / "expected.asm", work_ / "out.asm");
  else
    EXPECT_FALSE(fs::exists(work_ / "out.asm")) << "out.asm written although the case expects none";
  compare("standard output", source_ / "expected.stdout", scratch_ / "stdout");
  compare("standard error", source_ / "expected.stderr", scratch_ / "stderr");
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Golden);
INSTANTIATE_TEST_SUITE_P(Cases, Golden, testing::ValuesIn(case_names()), test_name);

}  // namespace

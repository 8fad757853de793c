// Every C program in this folder, run through the mz7run binary in several
// compiler settings: its standard output must equal NAME.out, its exit
// status NAME.status (0 when there is none) and its standard error NAME.err
// (empty when there is none). NAME.in, when present, is its standard input.
// On the TI-99/4A target (mz7run --target ti99) each program's final screen
// must equal NAME.screen, as text, with the same exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

#include "sim/ti99/screenshot.h"
#include "spawn.h"

namespace {

using mz7test::file_exists;
using mz7test::read_file;

struct Setting {
  const char* name;
  std::vector<std::string> flags;
};

const std::vector<Setting>& settings() {
  static const std::vector<Setting> all = {
      {"plain", {}},
      {"inline_push", {"-p"}},
      {"r_registers_comments", {"-r", "-a"}},
      {"c_text", {"-c"}},
      {"everything", {"-c", "-a", "-r", "-p"}},
      {"optimised", {"-O"}},
      {"optimised_inline_push", {"-O", "-p"}},
      {"optimised_r_registers_comments", {"-O", "-r", "-a"}},
      {"optimised_c_text", {"-O", "-c"}},
      {"optimised_everything", {"-O", "-c", "-a", "-r", "-p"}},
  };
  return all;
}

struct Case {
  std::string program;  // base name, without .c
  size_t setting;
};

// The base names of the programs, from the build's comma-separated list.
std::vector<std::string> programs() {
  std::vector<std::string> names;
  std::string list = MZ7_PROGRAM_LIST;
  for (size_t start = 0; start < list.size();) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    if (comma > start) names.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const std::string& p : programs())
    for (size_t s = 0; s < settings().size(); ++s) all.push_back({p, s});
  return all;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.program << " " << settings()[c.setting].name; }

// A run-time stop names the address of the failing call, which moves with
// the settings: NAME.err has ">PC" in its place.
std::string stop_address_hidden(const std::string& err) {
  static const std::regex at(" at >[0-9A-F]{4}");
  return std::regex_replace(err, at, " at >PC");
}

class Program : public testing::TestWithParam<Case> {};

TEST_P(Program, OutputAndStatus) {
  const Case& c = GetParam();
  std::string base = std::string(MZ7_PROGRAMS_DIR) + "/" + c.program;
  // Some programs show on purpose what the warnings are about: the run is
  // what is checked here.
  std::vector<std::string> args = {MZ7RUN_BINARY, "-w"};
  for (const std::string& f : settings()[c.setting].flags) args.push_back(f);
  args.push_back(c.program + ".c");
  std::string input = file_exists(base + ".in") ? base + ".in" : "/dev/null";

  // Run in this folder, so that file names stay short and the sources'
  // include files are found whatever the path of the checkout.
  mz7test::Outcome o = mz7test::run_command(args, input, MZ7_PROGRAMS_DIR);

  int want_status = file_exists(base + ".status") ? std::stoi(read_file(base + ".status")) : 0;
  std::string want_err = file_exists(base + ".err") ? read_file(base + ".err") : "";
  EXPECT_EQ(o.out, read_file(base + ".out"));
  EXPECT_EQ(o.status, want_status);
  EXPECT_EQ(stop_address_hidden(o.err), want_err);
}

std::string case_name(const testing::TestParamInfo<Case>& info) {
  return info.param.program + "_" + settings()[info.param.setting].name;
}

INSTANTIATE_TEST_SUITE_P(All, Program, testing::ValuesIn(cases()), case_name);

// The programs that run on the bare target only: those that read their
// input to its end (a keyboard has none), and those that need more stack
// than the memory expansion leaves: a deep chain of calls (it stops with
// "stack overflow" on the machine, as stack_overflow does on purpose) and
// a 32 KB frame.
const std::set<std::string> bare_only = {"calc", "getchar_io", "gets_io", "wordcount", "recursion", "big_frame"};

// A run-time stop names the failing instruction's address, which the
// settings move; the screens are compared with those addresses blanked.
std::string without_stop_addresses(std::string screen) {
  static const std::regex address(" at >[0-9A-F]{4}");
  return std::regex_replace(screen, address, " at >....");
}

std::vector<Case> ti99_cases() {
  std::vector<Case> all;
  for (const Case& c : cases())
    if (!bare_only.count(c.program)) all.push_back(c);
  return all;
}

class Ti99Program : public testing::TestWithParam<Case> {};

TEST_P(Ti99Program, ScreenAndStatus) {
  const Case& c = GetParam();
  std::string base = std::string(MZ7_PROGRAMS_DIR) + "/" + c.program;
  std::vector<std::string> args = {MZ7RUN_BINARY, "-w", "--target", "ti99"};
  for (const std::string& f : settings()[c.setting].flags) args.push_back(f);
  args.push_back(c.program + ".c");
  mz7test::Outcome o = mz7test::run_command(args, "/dev/null", MZ7_PROGRAMS_DIR);
  int want_status = file_exists(base + ".status") ? std::stoi(read_file(base + ".status")) : 0;
  EXPECT_EQ(without_stop_addresses(o.out), without_stop_addresses(read_file(base + ".screen")));
  EXPECT_EQ(o.status, want_status);
  EXPECT_EQ(o.err, "");
}

TEST(Ti99Program, EveryProgramIsListedOnce) {
  for (const std::string& p : programs())
    EXPECT_NE(bare_only.count(p) > 0, file_exists(std::string(MZ7_PROGRAMS_DIR) + "/" + p + ".screen"))
        << p << ": a program needs its screen on the TI-99/4A (mz7run --target ti99 " << p << ".c </dev/null >"
        << p << ".screen, then check it) or a place in bare_only, not both";
  for (const std::string& p : bare_only)
    EXPECT_TRUE(file_exists(std::string(MZ7_PROGRAMS_DIR) + "/" + p + ".c")) << p;
}

INSTANTIATE_TEST_SUITE_P(All, Ti99Program, testing::ValuesIn(ti99_cases()), case_name);

}  // namespace

namespace {

// The programs of ti99/, for the machine only: the screen and keyboard
// functions. NAME.keys, when present, is typed on the keyboard (standard
// input); the final screen must equal NAME.screen and the exit status 0.
std::vector<std::string> ti99_only_programs() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(std::string(MZ7_PROGRAMS_DIR) + "/ti99"))
    if (e.path().extension() == ".c") names.push_back(e.path().stem());
  std::sort(names.begin(), names.end());
  return names;
}

class Ti99Only : public testing::TestWithParam<std::string> {};

TEST_P(Ti99Only, ScreenWithKeys) {
  std::string dir = std::string(MZ7_PROGRAMS_DIR) + "/ti99";
  std::string base = dir + "/" + GetParam();
  std::string keys = file_exists(base + ".keys") ? base + ".keys" : "/dev/null";
  mz7test::Outcome o = mz7test::run_command({MZ7RUN_BINARY, "--target", "ti99", "-I", "..", GetParam() + ".c"}, keys, dir);
  EXPECT_EQ(o.out, read_file(base + ".screen"));
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
}

INSTANTIATE_TEST_SUITE_P(All, Ti99Only, testing::ValuesIn(ti99_only_programs()));

// The machine library's picture: patterns, colour sets, the backdrop and
// two overlapping sprites, pixel for pixel.
TEST(Ti99Picture, MachineLibraryMatchesTheStoredPicture) {
  std::string dir = std::string(MZ7_PROGRAMS_DIR) + "/ti99";
  std::string png = mz7test::temp_file("machine-png");
  mz7test::Outcome o = mz7test::run_command(
      {MZ7RUN_BINARY, "--target", "ti99", "--screenshot", png, "-I", "..", "machine.c"}, "/dev/null", dir);
  ASSERT_EQ(o.status, 0) << o.err;
  int w = 0, h = 0, want_w = 0, want_h = 0;
  std::vector<uint8_t> got, want;
  std::string error;
  ASSERT_TRUE(mz7::sim::ti99::read_png(png, w, h, got, error)) << error;
  ASSERT_TRUE(mz7::sim::ti99::read_png(dir + "/machine.png", want_w, want_h, want, error)) << error;
  std::remove(png.c_str());
  EXPECT_EQ(w, want_w);
  EXPECT_EQ(h, want_h);
  size_t differ = 0;
  for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) differ += got[i] != want[i];
  EXPECT_EQ(differ, 0u);
  EXPECT_EQ(got.size(), want.size());
}

}  // namespace

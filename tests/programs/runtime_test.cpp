// The run-time library's routines at the instruction level: a small
// assembly MAIN calls one routine with chosen operands, and the test reads
// back what it left: R8, the status bits, and how far R14 moved.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "compile.h"
#include "runtime.h"
#include "sim/sim.h"
#include "test_support.h"

namespace {

using namespace mz7;

class NoHost : public sim::Host {
 public:
  int get_byte() override { return -1; }
  void put_byte(int b) override { out += char(b); }
  void put_err_byte(int b) override { err += char(b); }
  std::string out, err;
};

// Where MAIN stores what it saw, in the free memory below the stack.
constexpr uint16_t RESULT = 0xF000;

struct Seen {
  uint16_t r8 = 0, st = 0, r14_before = 0, r14_after = 0;
};

// Links main_text (an assembly module defining MAIN) with the library and
// runs it to its end.
std::unique_ptr<sim::Cpu> run_main(const std::string& main_text, NoHost& host) {
  as::LinkResult link = as::assemble_and_link(run::with_runtime({{"main.asm", main_text}}));
  EXPECT_TRUE(link.ok) << (link.diagnostics.empty() ? "" : as::format(link.diagnostics[0]));
  auto cpu = std::make_unique<sim::Cpu>();
  cpu->load(link.image);
  EXPECT_EQ(cpu->run(host, 100000), sim::Stop::Exited) << cpu->message;
  return cpu;
}

// Pushes left, loads right into R8 and calls the routine.
Seen call_binary(const std::string& routine, int left, int right) {
  char text[600];
  std::snprintf(text, sizeof text,
                "       DEF  MAIN\n"
                "       REF  %s\n"
                "MAIN   LI   R8,%d\n"
                "       BL   R15\n"
                "       LI   R8,%d\n"
                "       MOV  R14,@>F004\n"
                "       BL   @%s\n"
                "       STST R0\n"
                "       MOV  R8,@>F000\n"
                "       MOV  R0,@>F002\n"
                "       MOV  R14,@>F006\n"
                "       CLR  R8\n"
                "       B    *R13\n"
                "       END\n",
                routine.c_str(), left, right, routine.c_str());
  NoHost host;
  auto cpu = run_main(text, host);
  return {cpu->read_word(RESULT), cpu->read_word(RESULT + 2), cpu->read_word(RESULT + 4),
          cpu->read_word(RESULT + 6)};
}

// The status bits that a result in R8 must leave: as if R8 were compared
// with zero.
uint16_t status_of(uint16_t v) {
  uint16_t st = 0;
  if (v != 0) st |= sim::ST_LGT;
  if (int16_t(v) > 0) st |= sim::ST_AGT;
  if (v == 0) st |= sim::ST_EQ;
  return st;
}

struct BinaryCase {
  const char* routine;
  int left, right, want;
};

void PrintTo(const BinaryCase& c, std::ostream* os) {
  *os << c.routine << "(" << c.left << ", " << c.right << ") = " << c.want;
}

class Binary : public testing::TestWithParam<BinaryCase> {};

TEST_P(Binary, ResultStatusAndPop) {
  const BinaryCase& c = GetParam();
  Seen s = call_binary(c.routine, c.left, c.right);
  uint16_t want = uint16_t(c.want);
  EXPECT_EQ(s.r8, want);
  EXPECT_EQ(s.st & (sim::ST_LGT | sim::ST_AGT | sim::ST_EQ), status_of(want));
  EXPECT_EQ(s.r14_after, uint16_t(s.r14_before + 2)) << "the left operand is popped";
}

const BinaryCase binary_cases[] = {
    {"C$DIV", 7, 2, 3},           {"C$DIV", -7, 2, -3},
    {"C$DIV", 7, -2, -3},         {"C$DIV", -7, -2, 3},
    {"C$DIV", -32768, -1, -32768}, {"C$DIV", -32768, 1, -32768},
    {"C$DIV", 1, 2, 0},           {"C$DIV", 32767, -32768, 0},
    {"C$REM", 7, 2, 1},           {"C$REM", -7, 2, -1},
    {"C$REM", 7, -2, 1},          {"C$REM", -7, -2, -1},
    {"C$REM", -32768, -1, 0},     {"C$REM", -32768, 7, -1},
    {"C$REM", 6, 3, 0},           {"C$REM", 32767, -32768, 32767},
    {"C$ASR", -32768, 0, -32768}, {"C$ASR", -32768, 1, -16384},
    {"C$ASR", -32768, 15, -1},    {"C$ASR", -32768, 16, -1},
    {"C$ASR", 16384, 16, 0},      {"C$ASR", 100, -1, 0},
    {"C$ASR", -100, -1, -1},      {"C$ASR", 0x7FFF, 14, 1},
    {"C$ASL", 1, 0, 1},           {"C$ASL", 1, 15, -32768},
    {"C$ASL", 1, 16, 0},          {"C$ASL", -1, 300, 0},
    {"C$ASL", 0x00FF, 4, 0x0FF0}, {"C$ASL", 3, -1, 0},
    {"C$EQ", 5, 5, 1},            {"C$EQ", 5, -5, 0},
    {"C$NE", 5, 5, 0},            {"C$NE", 0, -32768, 1},
    {"C$LT", -1, 0, 1},           {"C$LT", 0, -1, 0},
    {"C$LT", 3, 3, 0},            {"C$LT", -32768, 32767, 1},
    {"C$LE", 3, 3, 1},            {"C$LE", 4, 3, 0},
    {"C$LE", -2, 3, 1},           {"C$GT", 0, -1, 1},
    {"C$GT", 3, 3, 0},            {"C$GT", 32767, -32768, 1},
    {"C$GE", 3, 3, 1},            {"C$GE", -4, 3, 0},
    {"C$GE", 4, 3, 1},            {"C$ULT", 1, -1, 1},
    {"C$ULT", -1, 1, 0},          {"C$ULT", 2, 2, 0},
    {"C$ULE", 2, 2, 1},           {"C$ULE", -32768, 32767, 0},
    {"C$ULE", 0, -1, 1},          {"C$UGT", -1, 1, 1},
    {"C$UGT", 2, 2, 0},           {"C$UGT", 32767, -32768, 0},
    {"C$UGE", 2, 2, 1},           {"C$UGE", 1, -1, 0},
    {"C$UGE", -32768, 32767, 1},
};

std::string binary_name(const testing::TestParamInfo<BinaryCase>& info) {
  return std::string(info.param.routine + 2) + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Routines, Binary, testing::ValuesIn(binary_cases), binary_name);

// Reference results of the two-operand routines, on 16-bit words.
int16_t reference(const std::string& r, int16_t a, int16_t b) {
  uint16_t ua = uint16_t(a), ub = uint16_t(b);
  if (r == "C$DIV") return a == -32768 && b == -1 ? a : int16_t(a / b);
  if (r == "C$REM") return b == -1 ? 0 : int16_t(a % b);
  if (r == "C$ASR") return ub >= 16 ? int16_t(a < 0 ? -1 : 0) : int16_t(a >> ub);
  if (r == "C$ASL") return ub >= 16 ? 0 : int16_t(uint16_t(ua << ub));
  if (r == "C$EQ") return a == b;
  if (r == "C$NE") return a != b;
  if (r == "C$LT") return a < b;
  if (r == "C$LE") return a <= b;
  if (r == "C$GT") return a > b;
  if (r == "C$GE") return a >= b;
  if (r == "C$ULT") return ua < ub;
  if (r == "C$ULE") return ua <= ub;
  if (r == "C$UGT") return ua > ub;
  return ua >= ub;  // C$UGE
}

// Operand pairs from a fixed pseudo-random sequence, with the extremes
// mixed in; no zero divisors.
std::vector<std::pair<int16_t, int16_t>> operand_pairs(bool shift) {
  const int16_t extremes[] = {0, 1, -1, 2, -2, 32767, -32768, 255, 256, 15, 16, 17};
  std::vector<std::pair<int16_t, int16_t>> pairs;
  uint32_t seed = 12345;
  auto next = [&seed] { return uint16_t((seed = seed * 1103515245u + 12345u) >> 16); };
  for (int16_t a : extremes)
    for (int16_t b : extremes) pairs.push_back({a, b});
  for (int i = 0; i < 300; ++i) {
    int16_t a = int16_t(next()), b = int16_t(next());
    if (shift) b = int16_t(b & 31);
    pairs.push_back({a, b});
  }
  for (auto& p : pairs)
    if (p.second == 0 && !shift) p.second = 3;
  return pairs;
}

// One program per routine runs it over every pair of a table and stores
// the results; each is compared with the reference.
TEST(Runtime, RoutinesAgreeWithTheReferenceOverManyOperands) {
  for (const char* routine : {"C$DIV", "C$REM", "C$ASR", "C$ASL", "C$EQ", "C$NE", "C$LT", "C$LE", "C$GT",
                              "C$GE", "C$ULT", "C$ULE", "C$UGT", "C$UGE"}) {
    std::string r = routine;
    auto pairs = operand_pairs(r == "C$ASR" || r == "C$ASL");
    std::string text = "       DEF  MAIN\n       REF  " + r + "\n" +
                       "MAIN   LI   R6,PAIRS\n       LI   R7,>F000\n       LI   R9," +
                       std::to_string(pairs.size()) + "\n" +
                       "LOOP   MOV  *R6+,R8\n       BL   R15\n       MOV  *R6+,R8\n"
                       "       BL   @" + r + "\n       MOV  R8,*R7+\n       DEC  R9\n       JNE  LOOP\n"
                       "       CLR  R8\n       B    *R13\nPAIRS\n";
    for (const auto& [a, b] : pairs) text += "       DATA " + std::to_string(a) + "," + std::to_string(b) + "\n";
    text += "       END\n";
    NoHost host;
    auto cpu = run_main(text, host);
    for (size_t i = 0; i < pairs.size(); ++i) {
      auto [a, b] = pairs[i];
      ASSERT_EQ(int16_t(cpu->read_word(uint16_t(RESULT + 2 * i))), reference(r, a, b))
          << r << " " << a << ", " << b;
    }
  }
}

TEST(Runtime, LogicalNegationSetsStatusFromResult) {
  for (int v : {0, 1, -1, -32768, 255}) {
    char text[300];
    std::snprintf(text, sizeof text,
                  "       DEF  MAIN\n       REF  C$LNEG\n"
                  "MAIN   LI   R8,%d\n       BL   @C$LNEG\n       STST R0\n"
                  "       MOV  R8,@>F000\n       MOV  R0,@>F002\n       B    *R13\n       END\n",
                  v);
    NoHost host;
    auto cpu = run_main(text, host);
    uint16_t want = v == 0 ? 1 : 0;
    EXPECT_EQ(cpu->read_word(RESULT), want) << v;
    EXPECT_EQ(cpu->read_word(RESULT + 2) & (sim::ST_LGT | sim::ST_AGT | sim::ST_EQ), status_of(want)) << v;
  }
}

// The switch routine lands on the label of the matching value, or after
// the table's 0 word; it leaves R8 alone.
TEST(Runtime, SwitchFindsTheCaseOrFallsThrough) {
  struct Case {
    int selector;
    int landed;  // 1, 2 for the cases, 0 for the fall-through
  } cases[] = {{5, 1}, {-3, 2}, {0, 0}, {4, 0}, {-32768, 0}};
  for (const Case& c : cases) {
    char text[500];
    std::snprintf(text, sizeof text,
                  "       DEF  MAIN\n       REF  C$SWCH\n"
                  "MAIN   LI   R8,%d\n       BL   @C$SWCH\n"
                  "       DATA L1,5\n       DATA L2,-3\n       DATA 0\n"
                  "       LI   R1,0\n       JMP  DONE\n"
                  "L1     LI   R1,1\n       JMP  DONE\n"
                  "L2     LI   R1,2\n"
                  "DONE   MOV  R1,@>F000\n       MOV  R8,@>F002\n       B    *R13\n       END\n",
                  c.selector);
    NoHost host;
    auto cpu = run_main(text, host);
    EXPECT_EQ(cpu->read_word(RESULT), c.landed) << c.selector;
    EXPECT_EQ(cpu->read_word(RESULT + 2), uint16_t(c.selector));
  }
}

// A call keeps the registers that compiled code relies on, passes the
// arguments where the callee expects them and brings R14 back.
TEST(Runtime, CallKeepsTheRegistersOfTheConvention) {
  const char* text =
      "       DEF  MAIN\n"
      "MAIN   MOV  R10,@>F000\n       MOV  R12,@>F002\n       MOV  R13,@>F004\n"
      "       MOV  R15,@>F006\n"
      "       LI   R8,11\n       BL   R15\n       LI   R8,22\n       BL   R15\n"
      "       MOV  R14,@>F008\n"
      "       BL   *R12\n       DATA SUB\n"
      "       MOV  R14,@>F00A\n       MOV  R8,@>F00C\n"
      "       C    R10,@>F000\n       JNE  BAD\n       C    R12,@>F002\n       JNE  BAD\n"
      "       C    R13,@>F004\n       JNE  BAD\n       C    R15,@>F006\n       JNE  BAD\n"
      "       CLR  R8\n       AI   R14,4\n       B    *R13\n"
      "BAD    LI   R8,1\n       AI   R14,4\n       B    *R13\n"
      "* SUB returns first - last * 10 + R14's distance to the caller's top.\n"
      "SUB    MOV  @4(R14),R8\n       MOV  @2(R14),R1\n       LI   R2,10\n"
      "       MPY  R2,R1\n       S    R2,R8\n       B    *R13\n"
      "       END\n";
  NoHost host;
  auto cpu = run_main(text, host);
  EXPECT_EQ(cpu->exit_status, 0) << "R10, R12, R13 or R15 changed across the call";
  EXPECT_EQ(cpu->read_word(0xF008), cpu->read_word(0xF00A)) << "R14 restored";
  EXPECT_EQ(int16_t(cpu->read_word(0xF00C)), 11 - 220);
  EXPECT_EQ(cpu->read_word(0xF000), uint16_t(cpu->wp + 17)) << "R10 is the low byte of R8";
  EXPECT_NE(cpu->read_word(0xF006), 0) << "R15 is never 0";
}

// The library's functions read their arguments where calls put them and
// reach the host's streams.
TEST(Runtime, LocateWritesTheCursorSequence) {
  const char* text =
      "       DEF  MAIN\n       REF  LOCATE,TSCRN\n"
      "MAIN   LI   R8,7\n       BL   R15\n       LI   R8,40\n       BL   R15\n"
      "       BL   *R12\n       DATA LOCATE\n       AI   R14,4\n"
      "       BL   *R12\n       DATA TSCRN\n"
      "       B    *R13\n       END\n";
  NoHost host;
  run_main(text, host);
  EXPECT_EQ(host.out, "\x1b[7;40H\x1b[2J\x1b[H");
}

}  // namespace

namespace {

// Compiles a C source with the given options and links it with the
// library; the image (and the compiler's text on failure).
as::LinkResult compile_and_link(const std::string& source, std::vector<std::string> options) {
  std::string base = mz7test::temp_file("down");
  std::string path = base + ".c";
  { std::ofstream(path) << source; }
  options.push_back(path);
  FILE* err = std::tmpfile();
  run::CompileResult c = run::compile_c(options, stdin, err);
  std::fclose(err);
  std::remove(path.c_str());
  std::remove(base.c_str());
  EXPECT_EQ(c.status, 0) << c.assembly;
  return as::assemble_and_link(run::with_runtime({{"down.asm", c.assembly}}));
}

}  // namespace

// Recursion without end stops with "stack overflow at >PC", PC being the
// call that found the stack full: "BL *R12 / DATA DOWN" through the call
// routine, and under -O "BL @DOWN$" to the direct entry, whose own check
// reports it in the same way.
TEST(Runtime, StackOverflowNamesTheCallThatFoundTheStackFull) {
  const char* source = "down(n)\nint n;\n{\n    return down(n + 1) + n;\n}\n"
                       "main()\n{\n    return down(0);\n}\n";
  struct Form {
    std::vector<std::string> options;
    uint16_t opcode;      // of the call at PC
    const char* target;   // the label its second word names
  };
  for (const Form& f : {Form{{}, 0x069C, "DOWN"}, Form{{"-O"}, 0x06A0, "DOWN$"}}) {
    as::LinkResult link = compile_and_link(source, f.options);
    ASSERT_TRUE(link.ok) << (link.diagnostics.empty() ? "" : as::format(link.diagnostics[0]));
    uint16_t target = 0;
    for (const Image::Label& l : link.image.labels)
      if (l.name == f.target) target = l.address;
    ASSERT_NE(target, 0) << f.target;
    sim::Cpu cpu;
    cpu.load(link.image);
    NoHost host;
    EXPECT_EQ(cpu.run(host, 1000000), sim::Stop::Exited) << cpu.message;
    EXPECT_EQ(cpu.exit_status, 255);
    unsigned pc = 0;
    ASSERT_EQ(std::sscanf(host.err.c_str(), "stack overflow at >%4X", &pc), 1) << host.err;
    EXPECT_EQ(cpu.read_word(uint16_t(pc)), f.opcode) << host.err;
    EXPECT_EQ(cpu.read_word(uint16_t(pc + 2)), target) << host.err;
  }
}

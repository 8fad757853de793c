// Keys from a byte stream, seen by a debounced scan written for the test:
// each pass reads columns 0..5 once; a key counts when two passes in a row
// agree on it, once until a pass without it. Each key is stored as a word:
// >1000 FCTN, >2000 SHIFT, then column * 8 + row.
#include <map>

#include "harness.h"
#include "sim/ti99/keyboard.h"

namespace mz7::sim::ti99::test {
namespace {

const char scan_program[] = R"(
OUT     EQU  >B000
        LWPI >8300
        LI   R9,OUT
        SETO R7             ; the key last counted (none)
        SETO R8             ; the previous pass's key
LOOP    BL   @SCAN
        C    R3,R8
        JEQ  SAME
        MOV  R3,R8
        JMP  LOOP           ; not yet seen twice
SAME    C    R3,R7
        JEQ  LOOP           ; already counted
        MOV  R3,R7
        CI   R3,>FFFF
        JEQ  LOOP           ; released
        MOV  R3,*R9+
        JMP  LOOP
* One pass: R3 = the key (or >FFFF), R5 = the modifiers.
SCAN    CLR  R5
        SETO R3
        CLR  R4             ; the column, in the high byte
COL     LI   R12,>0024
        LDCR R4,3
        LI   R12,>0006
        STCR R1,8
        INV  R1
        ANDI R1,>FF00       ; a pressed key is now a 1
        MOV  R4,R4
        JNE  KEYS
        MOV  R1,R5
        ANDI R5,>3000       ; FCTN (row 4) and SHIFT (row 5)
        ANDI R1,>0700       ; = space enter
KEYS    MOV  R1,R1
        JEQ  NEXT
        LI   R2,>0100
        CLR  R0
ROW     CZC  R2,R1
        JNE  FOUND
        SLA  R2,1
        INC  R0
        JMP  ROW
FOUND   MOV  R4,R3
        SWPB R3
        SLA  R3,3
        A    R0,R3
NEXT    AI   R4,>0100
        CI   R4,>0600
        JNE  COL
        CI   R3,>FFFF
        JEQ  DONE
        SOC  R5,R3
DONE    RT
        END
)";

constexpr uint16_t FCTN = 0x1000, SHIFT = 0x2000;

// The matrix of the keyboard, written out independently of the model.
uint16_t plain(char k) {
  static const std::map<char, uint16_t> places = [] {
    std::map<char, uint16_t> p;
    const char* columns[] = {"= \n", ".LO92SWX", ",KI83DEC", "MJU74FRV", "NHY65GTB", "/;P01AQZ"};
    for (uint16_t c = 0; c < 6; ++c)
      for (uint16_t r = 0; columns[c][r]; ++r) p[columns[c][r]] = uint16_t(c * 8 + r);
    return p;
  }();
  return places.at(k);
}

uint16_t expected(char ch) {
  static const std::map<char, std::pair<uint16_t, char>> others = {
      {'!', {SHIFT, '1'}}, {'@', {SHIFT, '2'}}, {'#', {SHIFT, '3'}}, {'$', {SHIFT, '4'}},
      {'%', {SHIFT, '5'}}, {'^', {SHIFT, '6'}}, {'&', {SHIFT, '7'}}, {'*', {SHIFT, '8'}},
      {'(', {SHIFT, '9'}}, {')', {SHIFT, '0'}}, {'+', {SHIFT, '='}}, {'>', {SHIFT, '.'}},
      {'<', {SHIFT, ','}}, {'-', {SHIFT, '/'}}, {':', {SHIFT, ';'}}, {'|', {FCTN, 'A'}},
      {'`', {FCTN, 'C'}},  {'{', {FCTN, 'F'}},  {'}', {FCTN, 'G'}},  {'?', {FCTN, 'I'}},
      {'\'', {FCTN, 'O'}}, {'"', {FCTN, 'P'}},  {'[', {FCTN, 'R'}},  {']', {FCTN, 'T'}},
      {'_', {FCTN, 'U'}},  {'~', {FCTN, 'W'}},  {'\\', {FCTN, 'Z'}}, {'\b', {FCTN, 'S'}},
      {'\t', {FCTN, 'D'}}, {'\v', {FCTN, 'E'}},
  };
  if (ch >= 'a' && ch <= 'z') return plain(char(ch - 32));
  if (ch >= 'A' && ch <= 'Z') return uint16_t(SHIFT | plain(ch));
  if (auto it = others.find(ch); it != others.end()) return uint16_t(it->second.first | plain(it->second.second));
  return plain(ch);
}

std::vector<uint16_t> scanned(Machine& m, size_t count) {
  std::vector<uint16_t> got;
  for (size_t i = 0; i < count; ++i) got.push_back(m.cpu().read_word(uint16_t(0xB000 + 2 * i)));
  return got;
}

struct Scan {
  std::unique_ptr<Machine> m = boot(scan_program);
  Stop stop = Stop::Running;
  explicit Scan(const std::string& input) {
    StringKeys keys(input);
    m->set_keys(&keys);
    stop = m->run(50'000'000);
  }
};

TEST(Keyboard, EveryPrintableCharacterAndTheControlKeys) {
  std::string input;
  for (int ch = 0x20; ch < 0x7F; ++ch) input += char(ch);
  input += "\n\b\t\v";
  Scan s(input);
  ASSERT_EQ(s.stop, Stop::Machine);
  EXPECT_EQ(s.m->message(), "input exhausted");
  std::vector<uint16_t> got = scanned(*s.m, input.size() + 1);
  for (size_t i = 0; i < input.size(); ++i)
    EXPECT_EQ(got[i], expected(input[i])) << "character " << int(uint8_t(input[i]));
  EXPECT_EQ(got[input.size()], 0) << "nothing more";
}

TEST(Keyboard, DoubledLettersArriveTwiceAndUnmappedBytesAreIgnored) {
  using namespace std::string_literals;
  Scan s("aa\r\x7F\x01\x80\xFF\0ZZ"s);
  std::vector<uint16_t> got = scanned(*s.m, 5);
  std::vector<uint16_t> want = {expected('a'), expected('a'), expected('Z'), expected('Z'), 0};
  EXPECT_EQ(got, want);
}

// Exhausted input ends the run only once the program has scanned for the
// documented number of frames with nothing left.
TEST(Keyboard, InputExhaustedAfterTheDocumentedFrames) {
  Scan s("");
  ASSERT_EQ(s.stop, Stop::Machine);
  EXPECT_EQ(s.m->message(), "input exhausted");
  EXPECT_EQ(s.m->frame(), Keyboard::exhausted_frames);
}

TEST(Keyboard, AProgramThatDoesNotScanIsNotStopped) {
  auto m = boot("        LWPI >8300\nLOOP    JMP  LOOP\n");
  StringKeys keys("");
  m->set_keys(&keys);
  EXPECT_EQ(m->run(1'000'000), Stop::StepLimit);
}

// A live keyboard: no byte for a while, then one, then none again; the
// waits never count as exhausted input, and the key is seen once.
TEST(Keyboard, ALiveSourceWaitsWithoutEndingTheRun) {
  struct Live : KeySource {
    int calls = 0;
    int next() override { return ++calls == 500 ? 'k' : later; }
  } live;
  auto m = boot(scan_program);
  m->set_keys(&live);
  EXPECT_EQ(m->run(20'000'000), Stop::StepLimit);
  EXPECT_GT(m->frame(), 2 * Keyboard::exhausted_frames);
  EXPECT_EQ(scanned(*m, 2), (std::vector<uint16_t>{expected('k'), 0}));
}

}  // namespace
}  // namespace mz7::sim::ti99::test

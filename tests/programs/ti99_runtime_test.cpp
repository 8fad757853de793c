// The TI-99/4A run-time library at the instruction level: a small assembly
// MAIN linked with the library runs on the machine, and the screen shows
// what the library did. Here: the error stops name the failing instruction.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runner.h"
#include "runtime.h"
#include "sim/ti99/machine.h"
#include "sim/ti99/screen_text.h"

namespace {

using namespace mz7;

struct Ran {
  std::string screen;
  int status = 0;
  uint16_t main = 0;
};

Ran run_main(const std::string& text) {
  as::LinkOptions opts;
  opts.origin = 0xA000;
  as::LinkResult link = as::assemble_and_link(run::with_runtime({{"main.asm", text}}, run::Target::Ti99), opts);
  EXPECT_TRUE(link.ok) << (link.diagnostics.empty() ? "" : as::format(link.diagnostics[0]));
  auto m = sim::ti99::make_machine();
  EXPECT_EQ(m->load_image(link.image), "");
  EXPECT_EQ(m->run(1000000), sim::Stop::Exited) << m->message();
  Ran r;
  std::string why;
  EXPECT_TRUE(sim::ti99::screen_text(m->vdp(), r.screen, why)) << why;
  r.status = m->status() & 0xFF;
  r.main = link.image.symbols.at("MAIN");
  return r;
}

std::string hex(unsigned v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, ">%04X", v);
  return buf;
}

TEST(Ti99Runtime, DivisionByZeroNamesTheCall) {
  // MAIN+0 LI R8,7 / +4 BL R15 / +6 CLR R8 / +8 BL @C$DIV
  Ran r = run_main("       DEF  MAIN\n       REF  C$DIV\nMAIN   LI   R8,7\n       BL   R15\n       CLR  R8\n"
                   "       BL   @C$DIV\n       B    *R13\n       END\n");
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.screen.substr(0, r.screen.find('\n')), "division by zero at " + hex(r.main + 8u));
}

TEST(Ti99Runtime, StackOverflowNamesTheCall) {
  // MAIN calls itself for ever: MAIN+0 BL *R12 / +2 DATA MAIN.
  Ran r = run_main("       DEF  MAIN\nMAIN   BL   *R12\n       DATA MAIN\n       END\n");
  EXPECT_EQ(r.status, 255);
  EXPECT_EQ(r.screen.substr(0, r.screen.find('\n')), "stack overflow at " + hex(r.main));
}

TEST(Ti99Runtime, ExitStatusThroughTheMarker) {
  Ran r = run_main("       DEF  MAIN\n       REF  EXIT\nMAIN   LI   R8,300\n       BL   R15\n       BL   *R12\n"
                   "       DATA EXIT\n       END\n");
  EXPECT_EQ(r.status, 300 & 0xFF);
  EXPECT_EQ(r.screen.substr(0, 1), "\n");  // nothing written: no prompt in the model
}

// While GETCHA waits, the cursor (code 30) is in the cursor's cell; the
// text mode set-up has the registers and the character set in place.
TEST(Ti99Runtime, CursorWhileWaitingAndTheTextModeSetUp) {
  as::LinkOptions opts;
  opts.origin = 0xA000;
  as::LinkResult link = as::assemble_and_link(
      run::with_runtime({{"main.asm", "       DEF  MAIN\n       REF  PUTCHA,GETCHA\nMAIN   LI   R8,65\n       BL   R15\n"
                                      "       BL   *R12\n       DATA PUTCHA\n       BL   *R12\n       DATA GETCHA\n"
                                      "       B    *R13\n       END\n"}},
                        run::Target::Ti99),
      opts);
  ASSERT_TRUE(link.ok);
  auto m = sim::ti99::make_machine();
  ASSERT_EQ(m->load_image(link.image), "");
  m->pause_at_frame(20);
  ASSERT_EQ(m->run(10000000), sim::Stop::Paused) << m->message();
  const sim::ti99::Vdp& v = m->vdp();
  EXPECT_EQ(v.at(0), 'A');
  EXPECT_EQ(v.at(1), 30);
  EXPECT_EQ(v.reg[1], 0xD0);  // 16 KB, display on, text mode, no interrupt
  EXPECT_EQ(v.reg[4], 0x01);  // patterns at >0800
  EXPECT_EQ(v.reg[7], 0xF4);
  EXPECT_EQ(v.at(0x0800 + 30 * 8), 0xFC);         // the cursor's block, six pixels wide
  EXPECT_EQ(v.at(0x0800 + 'A' * 8 + 1), 0x88);    // a row of the library's A
  EXPECT_EQ(v.at(0x0800 + 200 * 8), 0);           // codes outside the set are blank
  EXPECT_EQ(v.at(40), ' ');                       // the screen was cleared
}

}  // namespace

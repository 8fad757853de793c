// The VDP's ports: the byte pair, registers, addresses, auto-increment,
// the read-ahead byte, the status byte and the frame flag; and the same
// ports reached by the processor through the memory map.
#include "harness.h"
#include "sim/ti99/vdp.h"

namespace mz7::sim::ti99::test {
namespace {

void set_write(Vdp& v, uint16_t a) {
  v.write_control(uint8_t(a));
  v.write_control(uint8_t(a >> 8 | 0x40));
}
void set_read(Vdp& v, uint16_t a) {
  v.write_control(uint8_t(a));
  v.write_control(uint8_t(a >> 8));
}

TEST(Vdp, RegisterWrites) {
  Vdp v;
  for (int r = 0; r < 8; ++r) {
    v.write_control(uint8_t(0x10 + r));
    v.write_control(uint8_t(0x80 + r));
  }
  for (int r = 0; r < 8; ++r) EXPECT_EQ(v.reg[size_t(r)], 0x10 + r);
  v.write_control(0x55);
  v.write_control(0x8F);  // register number in the low three bits
  EXPECT_EQ(v.reg[7], 0x55);
}

TEST(Vdp, WriteAndReadAddressesWithAutoIncrementAcrossTheTop) {
  Vdp v;
  set_write(v, 0x3FFE);
  for (uint8_t b : {0x11, 0x22, 0x33}) v.write_data(b);
  EXPECT_EQ(v.vram[0x3FFE], 0x11);
  EXPECT_EQ(v.vram[0x3FFF], 0x22);
  EXPECT_EQ(v.vram[0x0000], 0x33);  // wrapped
  set_read(v, 0x3FFF);
  EXPECT_EQ(v.read_data(), 0x22);
  EXPECT_EQ(v.read_data(), 0x33);
  EXPECT_EQ(v.address, 0x0002);
}

TEST(Vdp, ReadAheadByteIsTakenWhenTheAddressIsSet) {
  Vdp v;
  v.vram[0x100] = 0xAB;
  v.vram[0x101] = 0xCD;
  set_read(v, 0x100);
  v.vram[0x100] = 0x00;  // changed behind the chip's back: the byte was already read
  EXPECT_EQ(v.read_data(), 0xAB);
  EXPECT_EQ(v.read_data(), 0xCD);
  set_write(v, 0x200);  // a write address does not read ahead
  EXPECT_EQ(v.address, 0x200);
}

TEST(Vdp, DataAndStatusAccessesResetTheBytePair) {
  using Op = void (*)(Vdp&);
  const Op resets[] = {
      [](Vdp& v) { v.read_data(); },
      [](Vdp& v) { v.write_data(0); },
      [](Vdp& v) { v.read_status(0); },
  };
  for (Op op : resets) {
    Vdp v;
    v.write_control(0x99);  // a lone first byte
    op(v);
    v.write_control(0x42);
    v.write_control(0x87);  // now a whole pair: register 7 = >42
    EXPECT_EQ(v.reg[7], 0x42);
  }
}

TEST(Vdp, StatusReadClearsTheFlagsAndTheFrameFlagComesEveryFrame) {
  Vdp v;
  EXPECT_EQ(v.read_status(frame_cycles - 1) & VS_FRAME, 0);
  EXPECT_EQ(v.read_status(frame_cycles) & VS_FRAME, VS_FRAME);
  EXPECT_EQ(v.read_status(frame_cycles + 10) & VS_FRAME, 0);  // cleared by the read
  EXPECT_EQ(v.read_status(2 * frame_cycles - 1) & VS_FRAME, 0);
  EXPECT_EQ(v.read_status(2 * frame_cycles) & VS_FRAME, VS_FRAME);
  v.status = 0xFF;
  EXPECT_EQ(v.read_status(2 * frame_cycles), 0xFF);
  EXPECT_EQ(v.status, 0x1F);  // the fifth sprite's number stays
}

// The processor's side: MOVB to >8C02/>8C00 and from >8800/>8802, with
// mirrors of the ports and the frame flag polled by a loop.
TEST(Vdp, PortsThroughTheMemoryMap) {
  auto m = boot(R"(
        LWPI >8300
        LI   R1,>4000       ; write address >0001 (low byte first)
        MOVB @ONE,@>8C02
        MOVB R1,@>8C02
        LI   R1,>4100
        MOVB R1,@>8C00      ; 'A' at >0001
        LI   R1,>4200
        MOVB R1,@>8C00      ; 'B' at >0002
        LI   R1,>F087       ; register 7 = >F0 through a mirror of the port
        MOVB R1,@>8E02
        SWPB R1
        MOVB R1,@>8E02
        MOVB @ONE,@>8C02    ; read address >0001
        CLR  R2
        MOVB R2,@>8C02
        MOVB @>8800,R3      ; 'A'
        MOVB @>8800,R4      ; 'B'
        CLR  R5
WAIT    INC  R5
        MOVB @>8802,R6
        JLT  GOT            ; the frame flag is the sign bit
        JMP  WAIT
GOT     MOV  R5,@>8310
)" + exit_with("R5") + "ONE     BYTE 1\n        END\n");
  ASSERT_EQ(m->run(100'000), Stop::Exited) << m->message();
  EXPECT_EQ(m->vdp().vram[1], 'A');
  EXPECT_EQ(m->vdp().vram[2], 'B');
  EXPECT_EQ(m->vdp().reg[7], 0xF0);
  EXPECT_EQ(m->cpu().reg(3), 0x4100);
  EXPECT_EQ(m->cpu().reg(4), 0x4200);
  EXPECT_GE(m->cpu().cycles, frame_cycles);
  EXPECT_LT(m->cpu().cycles, frame_cycles + 200);
}

}  // namespace
}  // namespace mz7::sim::ti99::test

// The shifts SRA SRL SLA SRC. A count of 0 in the instruction takes the
// count from the low 4 bits of R0, where 0 means 16. The carry is the last
// bit shifted out; SLA sets OV when the sign bit changed at any time.
#include <array>

#include "exec.h"
#include "timing.h"

namespace mz7::sim::detail {

namespace {

enum Kind : unsigned { SRA, SRL, SLA, SRC };

template <Memory Mem, unsigned K>
Stop shift(Cpu& c, Host&, uint16_t op, uint16_t) {
  unsigned n = (op >> 4) & 15;
  bool from_r0 = n == 0;
  if (from_r0) {
    n = rd_reg<Mem>(c, reg_addr(c, 0)) & 15;
    if (n == 0) n = 16;
  }
  c.cycles += timing::shift(n, from_r0);
  uint16_t ra = reg_addr(c, source_reg(op));
  uint32_t v = rd_reg<Mem>(c, ra);
  uint16_t r = 0, carry = 0, ov = 0;
  if constexpr (K == SRA) {
    int32_t sv = int16_t(v);
    r = uint16_t(sv >> n);
    carry = (sv >> (n - 1)) & 1;
  } else if constexpr (K == SRL) {
    r = uint16_t(v >> n);
    carry = (v >> (n - 1)) & 1;
  } else if constexpr (K == SLA) {
    r = uint16_t(v << n);
    carry = (v << n) >> 16 & 1;
    // The bits that pass through the sign position: bits 15 down to
    // 15-n of the original (a 0 below bit 0), all equal or not.
    uint32_t passed_mask = ((1u << (n + 1)) - 1) << (16 - n);
    uint32_t passed = (v << 1) & passed_mask;
    ov = passed != 0 && passed != passed_mask;
  } else {
    r = uint16_t(v >> n | v << (16 - n));
    carry = r >> 15;
  }
  wr_reg<Mem>(c, ra, r);
  set_status(c, K == SLA ? uint16_t(ST_C | ST_OV) : uint16_t(ST_C), uint16_t((carry ? ST_C : 0) | (ov ? ST_OV : 0)));
  set_status_vs_zero(c, r);
  return proceed<Mem>(c);
}

}  // namespace

template <Memory Mem>
Handler decode_shift(uint16_t op) {
  static constexpr std::array<Handler, 4> handlers = {shift<Mem, SRA>, shift<Mem, SRL>, shift<Mem, SLA>,
                                                       shift<Mem, SRC>};
  return handlers[(op >> 8) & 3];
}

template Handler decode_shift<Memory::Plain>(uint16_t);
template Handler decode_shift<Memory::Watched>(uint16_t);
template Handler decode_shift<Memory::Machine>(uint16_t);
template Handler decode_shift<Memory::MachinePlainWs>(uint16_t);

}  // namespace mz7::sim::detail

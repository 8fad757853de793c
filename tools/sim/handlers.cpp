// The table of handlers, one for each opcode word, made once from the
// instruction groups' decoders. It is indexed by the opcode's value, not by
// where the instruction is: programs run code from any RAM they write,
// including their workspaces, so nothing is decoded ahead by address.
#include <array>

#include "exec.h"

namespace mz7::sim::detail {

namespace {

// Opcodes by their top bits: >0000..>01FF, >0C00..>0FFF are unused (as
// are smaller ranges inside the groups, which each decoder gives to
// illegal).
template <Memory Mem>
Handler decode(uint16_t op) {
  if (op >= 0x4000) return decode_dual<Mem>(op);
  if (op >= 0x2000) return decode_dual_register<Mem>(op);
  if (op >= 0x1000) return decode_jump_cru<Mem>(op);
  if (op >= 0x0C00) return illegal;
  if (op >= 0x0800) return decode_shift<Mem>(op);
  if (op >= 0x0400) return decode_single<Mem>(op);
  if (op >= 0x0200) return decode_immediate<Mem>(op);
  return illegal;
}

using Table = std::array<Handler, 65536>;

template <Memory Mem>
Table make_table() {
  Table t{};
  for (unsigned op = 0; op < t.size(); ++op) t[op] = decode<Mem>(uint16_t(op));
  return t;
}

}  // namespace

// One table for each memory, made when first asked for.
template <Memory Mem>
const Handler* handler_table() {
  static const Table table = make_table<Mem>();
  return table.data();
}

Stop redo(Cpu& c, Host& host, uint16_t op, uint16_t at) { return handler_table<Memory::Machine>()[op](c, host, op, at); }

template const Handler* handler_table<Memory::Plain>();
template const Handler* handler_table<Memory::Watched>();
template const Handler* handler_table<Memory::Machine>();
template const Handler* handler_table<Memory::MachinePlainWs>();

}  // namespace mz7::sim::detail

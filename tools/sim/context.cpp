// Context switches and the host trap (XOP 15): services 0 exit, 1 write a
// byte to standard output, 2 read a byte from standard input, 3 write a
// byte to standard error, 4 name on standard error the function of an
// address. A byte that the host could not deliver stops the
// run.
#include "exec.h"

namespace mz7::sim::detail {

// As the processor does it: the old WP, PC and ST (and XOP's R11) are
// stored in the new workspace before the new PC is read, which matters
// when the vector's PC word is one of those registers.
template <Memory Mem>
void context_switch(Cpu& c, uint16_t new_wp, uint16_t pc_vector, const uint16_t* r11) {
  constexpr Memory New = any_workspace(Mem);
  uint16_t old_wp = c.wp, old_pc = c.pc, old_st = status(c);
  set_wp<Mem>(c, new_wp);
  if (r11) wr_reg<New>(c, reg_addr(c, 11), *r11);
  wr_reg<New>(c, reg_addr(c, 13), old_wp);
  wr_reg<New>(c, reg_addr(c, 14), old_pc);
  wr_reg<New>(c, reg_addr(c, 15), old_st);
  c.pc = uint16_t(rd16<Mem>(c, pc_vector) & 0xFFFE);
}

// After a byte of output: the run goes on only when the host delivered it.
Stop output_written(Cpu& c, Host& host) {
  std::string why = host.output_lost();
  if (why.empty()) return Stop::Running;
  c.message = "output lost: " + why;
  return Stop::OutputLost;
}

template <Memory Mem>
Stop trap(Cpu& c, Host& host, uint16_t at) {
  uint16_t service = rd_reg<Mem>(c, reg_addr(c, 0));
  uint16_t operand = rd_reg<Mem>(c, reg_addr(c, 1));
  switch (service) {
    case 0:
      c.exit_status = int16_t(operand);
      c.message.clear();
      return Stop::Exited;
    case 1: host.put_byte(operand & 0xFF); return output_written(c, host);
    case 2: {
      int b = host.get_byte();
      wr_reg<Mem>(c, reg_addr(c, 1), b < 0 ? uint16_t(0xFFFF) : uint16_t(b & 0xFF));
      break;
    }
    case 3: host.put_err_byte(operand & 0xFF); return output_written(c, host);
    case 4: host.name_address(operand); return output_written(c, host);
    default:
      c.pc = at;
      c.message = "illegal trap service " + std::to_string(service) + " at " + hex4(at);
      return Stop::Illegal;
  }
  return proceed<Mem>(c);
}

template void context_switch<Memory::Plain>(Cpu&, uint16_t, uint16_t, const uint16_t*);
template void context_switch<Memory::Watched>(Cpu&, uint16_t, uint16_t, const uint16_t*);
template void context_switch<Memory::Machine>(Cpu&, uint16_t, uint16_t, const uint16_t*);
template void context_switch<Memory::MachinePlainWs>(Cpu&, uint16_t, uint16_t, const uint16_t*);
template Stop trap<Memory::Plain>(Cpu&, Host&, uint16_t);
template Stop trap<Memory::Watched>(Cpu&, Host&, uint16_t);
template Stop trap<Memory::Machine>(Cpu&, Host&, uint16_t);
template Stop trap<Memory::MachinePlainWs>(Cpu&, Host&, uint16_t);

}  // namespace mz7::sim::detail

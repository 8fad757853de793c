// libFuzzer target: the simulator running arbitrary memory. The input is
// loaded at >0100 with the workspace and the start chosen by its first four
// bytes; the run is bounded in steps, and the trap's input comes from the
// rest of the bytes. Any instruction stream must end in a defined stop.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "sim/sim.h"

namespace {

struct BytesHost : mz7::sim::Host {
  const uint8_t* data;
  size_t size, pos = 0;
  BytesHost(const uint8_t* d, size_t n) : data(d), size(n) {}
  int get_byte() override { return pos < size ? data[pos++] : -1; }
  void put_byte(int) override {}
  void put_err_byte(int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  mz7::Image img;
  img.low = 0x0100;
  img.size = static_cast<uint32_t>(size - 4 > 0xFF00 ? 0xFF00 : size - 4);
  std::memcpy(img.memory.data() + img.low, data + 4, img.size);
  img.entry = static_cast<uint16_t>(0x0100 + ((data[0] << 8 | data[1]) & 0x0FFE));
  mz7::sim::Cpu cpu;
  cpu.load(img);
  cpu.wp = static_cast<uint16_t>((data[2] << 8 | data[3]) & 0xFFFE);
  BytesHost host(data, size);
  mz7::sim::Stop stop = cpu.run(host, 20000);
  if (stop == mz7::sim::Stop::Running) __builtin_trap();
  return 0;
}

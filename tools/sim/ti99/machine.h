// The TI-99/4A around the simulated TMS9900: its memory map (console ROM
// space empty, the 32 KB expansion, cartridge ROM, the mirrored scratchpad,
// the memory-mapped ports), the VDP, the keyboard through the TMS9901, the
// 8-bit bus's wait states, the loaders and the end of a run. No interrupt
// reaches the processor and there is no host trap. A library class: the
// mz7-sim command, mz7run and the browser build drive it in process.
//
// The end of a run: BLWP @>0000 (the reset) ends it. When the word at
// >83C0 is the marker >4D37, the run's status is the word at >83C2;
// without the marker the status is 0 and note() says so. A read of the
// keyboard's rows with the marker in place ends the run the same way: the
// library's EXIT reads the keyboard (to wait for a key on a real machine)
// after writing the marker and before it resets. Any other entry
// into >0000->1FFF ends the run with Stop::Machine ("branch into console
// ROM at >PC").
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../common/image.h"
#include "../sim.h"
#include "keyboard.h"
#include "vdp.h"

namespace mz7::sim::ti99 {

constexpr uint16_t exit_marker_address = 0x83C0;
constexpr uint16_t exit_status_address = 0x83C2;
constexpr uint16_t exit_marker = 0x4D37;
constexpr uint16_t gpl_workspace = 0x83E0;
constexpr uint8_t wait_cycles = 4;  // each access on the 8-bit bus

// Reads a whole file into bytes, at most `limit` of them plus one (so that
// an oversized file shows). Returns false with a message.
using FileReader =
    std::function<bool(const std::string& path, size_t limit, std::string& bytes, std::string& error)>;
// The file system's reader.
FileReader disk_reader();

class Machine final : public Bus {
 public:
  Machine();

  // Loaders: each returns an empty string, or a message when it refuses.
  // All start with WP = >83E0, ST = 0 and the PC described with each.
  // The project's own image: must lie wholly in RAM; PC = its entry.
  std::string load_image(const Image& image);
  // An E/A option 5 program file set: the first file's path, the others
  // found by stepping the last character of the name; PC = the first file's
  // load address.
  std::string load_ea5(const std::string& path, const FileReader& reader);
  // A cartridge ROM image (8 KB a bank); PC = the start of the first entry
  // of its program list.
  std::string load_cart(const std::string& bytes);

  void set_keys(KeySource* keys) { keyboard_.set_source(keys); }
  // Pause the run (Stop::Paused) once `frames` frames have passed; 0: never.
  void pause_at_frame(uint64_t frames);

  // Runs at most max_steps more instructions; may be called again to go on
  // after Stop::StepLimit or Stop::Paused.
  Stop run(uint64_t max_steps);

  uint64_t frame() const { return cpu_.cycles / frame_cycles; }
  int status() const { return cpu_.exit_status; }
  const std::string& message() const { return cpu_.message; }
  const std::string& note() const { return note_; }
  Cpu& cpu() { return cpu_; }
  const Cpu& cpu() const { return cpu_; }
  Vdp& vdp() { return vdp_; }
  const Vdp& vdp() const { return vdp_; }

  // Bus
  uint16_t read_word(Cpu& c, uint16_t addr) override;
  void write_word(Cpu& c, uint16_t addr, uint16_t value) override;
  uint8_t read_byte(Cpu& c, uint16_t addr) override;
  void write_byte(Cpu& c, uint16_t addr, uint8_t value) override;
  uint16_t peek_word(const Cpu& c, uint16_t addr) const override;
  void cru_read(Cpu& c, unsigned first, unsigned count) override;
  Stop reset(Cpu& c, uint16_t at) override;
  Stop below_floor(Cpu& c) override;
  Stop cycle_limit_reached(Cpu& c) override;

 private:
  void power_up();
  void start(uint16_t pc);
  void select_bank(unsigned bank);
  uint8_t port_read(uint16_t addr);
  void port_write(uint16_t addr, uint8_t value);
  void update_limit();

  Cpu cpu_;
  Vdp vdp_;
  Keyboard keyboard_;
  std::vector<uint8_t> cartridge_;  // the whole image, all banks
  unsigned bank_ = 0;
  bool exhausted_ = false;          // the keyboard asked to end the run
  bool marked_ = false;             // the keyboard was read after the exit marker
  uint64_t pause_cycles_ = 0;       // 0: no pause
  std::string note_;
};

// The machine is large; keep it on the heap.
inline std::unique_ptr<Machine> make_machine() { return std::make_unique<Machine>(); }

}  // namespace mz7::sim::ti99

// libFuzzer target: the TI-99/4A machine model on arbitrary files. The
// first byte chooses the loader (cartridge, E/A 5 set, or an image in RAM
// at the address of the next two bytes) and how many of the last bytes are
// keys; the rest is the file. A loaded program runs a bounded number of
// steps, then the screen is taken as text and as a picture. Any file must
// be loaded or refused, and any run must end in a defined stop.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "sim/ti99/machine.h"
#include "sim/ti99/render.h"
#include "sim/ti99/screen_text.h"

namespace ti99 = mz7::sim::ti99;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  unsigned mode = data[0] % 3, keys = data[0] / 3 % 16;
  uint16_t at = uint16_t(data[1] << 8 | data[2]);
  std::string file(reinterpret_cast<const char*>(data + 3), size - 3);
  std::string key_bytes = file.substr(file.size() > keys ? file.size() - keys : 0);
  auto m = ti99::make_machine();
  std::string why;
  if (mode == 0) {
    why = m->load_cart(file);
  } else if (mode == 1) {
    // The set's next files are the same bytes again, so chains are followed.
    ti99::FileReader reader = [&file](const std::string& path, size_t, std::string& out, std::string& error) {
      if (path.size() > 4) {
        error = "no more files";
        return false;
      }
      out = file;
      return true;
    };
    why = m->load_ea5("P", reader);
  } else {
    auto img = std::make_unique<mz7::Image>();
    img->low = img->entry = at;
    img->size = uint32_t(file.size() > 0x10000u - at ? 0x10000u - at : file.size());
    for (uint32_t i = 0; i < img->size; ++i) img->memory[at + i] = uint8_t(file[i]);
    why = m->load_image(*img);
  }
  if (!why.empty()) return 0;
  ti99::StringKeys source(key_bytes);
  m->set_keys(&source);
  if (m->run(20000) == mz7::sim::Stop::Running) __builtin_trap();
  std::string text, reason;
  ti99::screen_text(m->vdp(), text, reason);
  ti99::Picture p = ti99::render(m->vdp());
  if (p.colour.size() != size_t(p.width * p.height)) __builtin_trap();
  return 0;
}

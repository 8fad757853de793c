/*
 * Reads the VDP's name table cell by cell into lines of text; the mode fixes the row width first,
 * and a refusal returns with the text already emptied.
 */
#include "screen_text.h"

namespace mz7::sim::ti99 {

bool screen_text(const Vdp& vdp, std::string& text, std::string& why) {
  text.clear();
  int columns = 0;
  switch (vdp.mode()) {
    case ScreenMode::Off: why = "the display is off"; return false;
    case ScreenMode::Other: why = "the screen is in a mode that is not modelled (bitmap or multicolour)"; return false;
    case ScreenMode::Text: columns = 40; break;
    case ScreenMode::Graphics1: columns = 32; break;
  }
  constexpr int rows = 24;
  for (int r = 0; r < rows; ++r) {
    std::string line;
    for (int c = 0; c < columns; ++c) {
      uint8_t code = vdp.at(uint32_t(vdp.name_table() + r * columns + c));
      line += code >= 0x20 && code < 0x7F ? char(code) : '.';
    }
    // For a blank line the search gives npos, and npos + 1 is 0, so the whole line goes.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return true;
}

}  // namespace mz7::sim::ti99

// The layout.xml of an .rpk archive.
#include "rpk.h"

namespace mz7::files {

// The id romimage links the rom element to the socket, so both must change together. make_rpk
// passes the same name under which it stores the ROM.
std::string rpk_layout(const std::string& rom_name) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<romset version=\"1.0\">\n"
         "  <resources>\n"
         "    <rom id=\"romimage\" file=\"" + rom_name + "\"/>\n"
         "  </resources>\n"
         "  <configuration>\n"
         "    <pcb type=\"standard\">\n"
         "      <socket id=\"rom_socket\" uses=\"romimage\"/>\n"
         "    </pcb>\n"
         "  </configuration>\n"
         "</romset>\n";
}

}  // namespace mz7::files

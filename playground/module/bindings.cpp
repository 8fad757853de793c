// The page's view of the tool chain: the Session class and the compile
// function, exposed to JavaScript. Texts cross as bytes (Uint8Array both
// ways), so that sources and outputs keep every byte, whatever its
// encoding; the page decodes them for display. Counts cross as numbers
// (doubles hold every count a run in a page reaches exactly).
#include <emscripten/bind.h>

#include "files/rpk.h"
#include "session.h"

namespace mz7::play {

namespace {

using emscripten::val;

// A copy of the bytes as a Uint8Array of the page's own.
val bytes_js(const std::string& s) {
  return val(emscripten::typed_memory_view(s.size(), reinterpret_cast<const uint8_t*>(s.data())))
      .call<val>("slice");
}

// A Uint8Array's bytes.
std::string bytes_from_js(const val& v) {
  std::vector<uint8_t> b = emscripten::convertJSArrayToNumberVector<uint8_t>(v);
  return std::string(b.begin(), b.end());
}

val compile_js(const std::string& name, const val& source, const val& options) {
  CompileOutput out = compile_source(name, bytes_from_js(source),
                                     emscripten::vecFromJSArray<std::string>(options));
  val v = val::object();
  v.set("status", out.status);
  v.set("assembly", bytes_js(out.assembly));
  v.set("messages", bytes_js(out.messages));
  return v;
}

// target: "ti99" or "bare".
val link_js(Session& s, const std::string& name, const val& assembly, const std::string& target) {
  return bytes_js(s.link(name, bytes_from_js(assembly), target == "ti99" ? run::Target::Ti99 : run::Target::Bare));
}

bool start_bare_js(Session& s, const val& input) { return s.start_bare(bytes_from_js(input)); }
void press_keys_js(Session& s, const val& bytes) { s.press_keys(bytes_from_js(bytes)); }
val take_output_js(Session& s) { return bytes_js(s.take_output()); }
val screen_rgba_js(const Session& s) { return bytes_js(s.screen_rgba()); }
val screen_text_js(const Session& s) { return bytes_js(s.screen_text()); }
val image_file_js(const Session& s) { return bytes_js(s.image_file()); }
// {bytes, why}: the file's bytes, or why it cannot be made.
val file_js(const std::string& bytes, const std::string& why) {
  val v = val::object();
  v.set("bytes", bytes_js(bytes));
  v.set("why", why);
  return v;
}
val disk_image_js(const Session& s, const std::string& name) {
  std::string why;
  std::string bytes = s.disk_image(name, why);
  return file_js(bytes, why);
}
val cartridge_js(const Session& s, const std::string& name) {
  std::string why;
  std::string bytes = s.cartridge(name, why);
  return file_js(bytes, why);
}
double frame_js(const Session& s) { return static_cast<double>(s.frame()); }
val take_errors_js(Session& s) { return bytes_js(s.take_errors()); }

emscripten::val report_js(const RunReport& r) {
  emscripten::val v = emscripten::val::object();
  v.set("state", std::string(state_name(r.state)));
  v.set("status", r.status);
  v.set("steps", static_cast<double>(r.steps));
  v.set("cycles", static_cast<double>(r.cycles));
  v.set("message", r.message);
  return v;
}

uint64_t count(double n) { return n > 0 ? static_cast<uint64_t>(n) : 0; }

emscripten::val run_js(Session& s, double max_steps) { return report_js(s.run(count(max_steps))); }

emscripten::val run_to_frame_js(Session& s, double frame, double max_steps) {
  return report_js(s.run_to_frame(count(frame), count(max_steps)));
}

}  // namespace

EMSCRIPTEN_BINDINGS(mz7_playground) {
  using namespace emscripten;
  function("compile", &compile_js);
  // The layout.xml of a cartridge archive holding the ROM image rom_name;
  // the page zips the archive itself.
  function("rpkLayout", &files::rpk_layout);
  constant("screenWidth", screen_width);
  constant("screenHeight", screen_height);
  class_<Session>("Session")
      .constructor<>()
      .function("link", &link_js)
      .function("startBare", &start_bare_js)
      .function("startTi99", &Session::start_ti99)
      .function("pressKeys", &press_keys_js)
      .function("run", &run_js)
      .function("runToFrame", &run_to_frame_js)
      .function("frame", &frame_js)
      .function("screenRgba", &screen_rgba_js)
      .function("screenText", &screen_text_js)
      .function("imageFile", &image_file_js)
      .function("diskImage", &disk_image_js)
      .function("cartridge", &cartridge_js)
      .function("stop", &Session::stop)
      .function("takeOutput", &take_output_js)
      .function("takeErrors", &take_errors_js);
}

}  // namespace mz7::play

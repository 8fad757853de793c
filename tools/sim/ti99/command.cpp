/*
 * Takes one program from its file to an exit status. run_command loads it through a reader that
 * notes each path, refuses a picture path that clashes with an input, attaches the keys and an
 * optional trace, and runs the machine. The way the run stopped picks the status, and show then
 * draws from the state the machine was left in. The clash check needs the list that loading fills,
 * so it comes after the load but before anything runs. Load errors travel as strings, an empty one
 * meaning success.
 */
#include "command.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <sstream>
#include <vector>

#include "fileio/replace.h"
#include "screenshot.h"
#include "screen_text.h"

namespace mz7::sim::ti99 {

namespace {

constexpr size_t max_file = 1u << 20;  // no image or cartridge is larger
constexpr double clock_hz = 3'000'000.0;

std::string load(Machine& m, const RunOptions& o, const FileReader& reader) {
  if (o.load == LoadKind::Ea5) return m.load_ea5(o.file, reader);
  std::string bytes, error;
  if (!reader(o.file, max_file, bytes, error)) return "cannot open '" + o.file + "': " + error;
  // The reader is given the same bound, but this holds whatever it does with it; a file of exactly
  // 1048576 bytes still passes.
  if (bytes.size() > max_file) return "'" + o.file + "' is too large";
  if (o.load == LoadKind::Cartridge) {
    std::string why = m.load_cart(bytes);
    return why.empty() ? why : "'" + o.file + "': " + why;
  }
  auto image = std::make_unique<Image>();
  std::istringstream in(bytes);
  if (!read_image(in, *image)) return "'" + o.file + "' is not an image file";
  std::string why = m.load_image(*image);
  return why.empty() ? why : "'" + o.file + "': " + why;
}

// Trace lines are gathered and written in large pieces.
class Tracer {
 public:
  explicit Tracer(std::FILE* err) : err_(err) {}
  ~Tracer() { flush(); }
  void line(const Cpu& c, uint16_t at, uint16_t op) {
    char buf[64];
    // With four hex digits in each field a line is 36 characters, well inside the buffer, so n is
    // also the length stored.
    int n = std::snprintf(buf, sizeof buf, "PC=>%04X OP=>%04X WP=>%04X ST=>%04X\n", unsigned(at),
                          unsigned(op), unsigned(c.wp), unsigned(c.st));
    text_.append(buf, size_t(n));
    // At 36 bytes a line, this writes after 1821 lines (65556 bytes).
    if (text_.size() >= (1u << 16)) flush();
  }
  void flush() {
    std::fwrite(text_.data(), 1, text_.size(), err_);
    text_.clear();
  }

 private:
  std::FILE* err_;
  std::string text_;
};

// The screen outputs at the end (or at the pause). Returns false when the
// text or the picture could not be written.
bool show(const Machine& m, const RunOptions& o, std::FILE* out, std::FILE* err) {
  if (o.screen) {
    std::string text, why;
    // A screen that yields no text is only reported: the picture is still tried and the result
    // stays true. A failed write returns at once, before the picture.
    if (!screen_text(m.vdp(), text, why)) {
      std::fprintf(err, "%s: no screen text: %s\n", o.prog.c_str(), why.c_str());
    } else if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
      std::fprintf(err, "%s: cannot write the screen text: %s\n", o.prog.c_str(), std::strerror(errno));
      return false;
    }
  }
  if (!o.screenshot.empty()) {
    std::string error;
    if (!write_png(m.vdp(), o.screenshot, error)) {
      std::fprintf(err, "%s: cannot write '%s': %s\n", o.prog.c_str(), o.screenshot.c_str(), error.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int run_command(const RunOptions& o, std::FILE* keys, std::FILE* out, std::FILE* err,
                const FileReader& reader) {
  auto m = make_machine();
  // Every file read (an E/A 5 set has several), so that the picture never
  // overwrites one of them.
  std::vector<fileio::NamedFile> inputs;
  FileReader noting = [&](const std::string& path, size_t limit, std::string& bytes, std::string& error) {
    inputs.push_back({"input", path});
    return reader(path, limit, bytes, error);
  };
  std::string why = load(*m, o, noting);
  if (why.empty()) why = fileio::find_clash(inputs, {{"screenshot", o.screenshot}});
  if (!why.empty()) {
    std::fprintf(err, "%s: %s\n", o.prog.c_str(), why.c_str());
    return status_usage;
  }
  FileKeys source(keys);
  m->set_keys(&source);
  if (o.screenshot_at) m->pause_at_frame(o.screenshot_at);
  Tracer tracer(err);
  if (o.trace) m->cpu().trace = [&tracer](const Cpu& c, uint16_t at, uint16_t op) { tracer.line(c, at, op); };
  Stop stop = m->run(o.steps);
  // Writes the remaining trace lines now, so that they precede the messages below on the same
  // stream; the destructor would come too late.
  tracer.flush();
  int status = status_not_exited;
  if (stop == Stop::Exited) {
    // Keeps the low eight bits: a program status of 256 becomes 0.
    status = m->status() & 0xFF;
    if (!m->note().empty()) std::fprintf(err, "%s: %s\n", o.prog.c_str(), m->note().c_str());
  } else if (stop == Stop::Paused) {
    status = 0;
  } else {
    std::fprintf(err, "%s: %s\n", o.prog.c_str(), m->message().c_str());
  }
  // The run stopped before the frame asked for, so show draws the final screen instead and the
  // status is left alone.
  if (o.screenshot_at && stop != Stop::Paused)
    std::fprintf(err, "%s: the run ended in frame %llu, before frame %llu; the picture shows its end\n",
                 o.prog.c_str(), static_cast<unsigned long long>(m->frame()), static_cast<unsigned long long>(o.screenshot_at));
  // A failed output turns only a 0 into 125; a status that already tells of a failure is kept.
  if (!show(*m, o, out, err) && status == 0) status = status_not_exited;
  if (o.stats) {
    const Cpu& c = m->cpu();
    std::fprintf(err, "%s: %llu instructions, %llu clock cycles, %.6f seconds at 3 MHz\n", o.prog.c_str(),
                 static_cast<unsigned long long>(c.steps), static_cast<unsigned long long>(c.cycles),
                 double(c.cycles) / clock_hz);
  }
  std::fflush(out);
  std::fflush(err);
  return status;
}

}  // namespace mz7::sim::ti99

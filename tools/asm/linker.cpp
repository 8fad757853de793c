// The linker: module placement, the table of DEF'd names, resolution of
// relocatable and external words and jumps, and the entry point.
#include "linker.h"

#include <algorithm>
#include <map>
#include <set>

namespace mz7::as {
namespace {

// Lays the modules out in memory, gathers their names and completes the words they left open. run
// fixes the order: place fills the bases that address_of and resolve add, and collect_globals
// fills the table that resolve searches. Loading waits until the names of all modules are known,
// so a module can refer to one placed after it. If the program does not fit, names and labels are
// still collected but nothing is loaded. Problems are added to the result's diagnostics and do not
// stop the run.
struct Global {
  uint16_t address = 0;
  size_t module = 0;
};

class Linker {
 public:
  // Modules and result are held by reference and must outlive the linker.
  Linker(const std::vector<Module>& modules, uint16_t origin, LinkResult& result)
      : modules_(modules), origin_(origin), result_(result) {}

  Placement run() {
    place();
    collect_globals();
    collect_labels();
    if (placement_.fits) {
      for (size_t m = 0; m < modules_.size(); ++m) load(m);
      choose_entry();
    }
    return placement_;
  }

 private:
  void error(const std::string& file, int line, const std::string& message) {
    result_.diagnostics.push_back(Diagnostic{file, line, message});
  }

  void place() {
    // Rounds an odd origin up: 0x0101 becomes 0x0102, and 0xFFFF becomes 0x10000, which is why 32
    // bits are used.
    const uint32_t start = (uint32_t(origin_) + 1) & ~1u;
    uint32_t at = start;
    result_.image.low = uint16_t(start & 0xFFFF);
    for (const Module& m : modules_) {
      // Modules start on even addresses: one of 5 bytes at 0x0100 ends at 0x0105, and the next
      // starts at 0x0106.
      at = (at + 1) & ~1u;
      placement_.bases.push_back(at);
      // Testing fits as well limits the message to the first module that passes the end.
      if (at + m.bytes.size() > 0x10000 && placement_.fits) {
        placement_.fits = false;
        if (!m.overflow) error(m.file, 0, "program does not fit in memory");
      }
      at = std::min<uint32_t>(at + uint32_t(m.bytes.size()), 0x20000);  // no wrap, however many modules
    }
    // Measured from start to the end of the last module, so padding between modules is included.
    if (placement_.fits) result_.image.size = at - start;
  }

  uint16_t address_of(const Value& v, size_t module) const {
    return word_of(v.kind == Value::Kind::Rel ? v.num + placement_.bases[module] : v.num);
  }

  void collect_globals() {
    for (size_t m = 0; m < modules_.size(); ++m) {
      for (const Export& e : modules_[m].exports) {
        // The first DEF of a name stays in the table; a later one only draws the message, which
        // names the first module.
        auto [it, added] = globals_.try_emplace(e.name, Global{address_of(e.value, m), m});
        if (!added) {
          error(modules_[m].file, e.line,
                "'" + e.name + "' is also DEF'd by " + modules_[it->second.module].file);
          continue;
        }
        result_.image.symbols[e.name] = it->second.address;
      }
    }
  }

  void collect_labels() {
    for (size_t m = 0; m < modules_.size(); ++m) {
      std::set<std::string> exported;
      for (const Export& e : modules_[m].exports) exported.insert(e.name);
      for (const Export& l : modules_[m].labels)
        result_.image.labels.push_back({address_of(l.value, m), modules_[m].file, l.name, exported.count(l.name) > 0});
    }
  }

  // The final value of a word the module left open; false if it names a
  // REF that no module DEFs (reported once per module and name, at the
  // first line that uses it).
  bool resolve(const Value& v, size_t module, int line, int64_t& out) {
    if (v.kind != Value::Kind::Ext) {
      out = v.kind == Value::Kind::Rel ? v.num + placement_.bases[module] : v.num;
      return true;
    }
    auto it = globals_.find(v.ext);
    if (it != globals_.end()) {
      // An external value may carry an offset: a REF plus 4 resolves to the DEF'd address plus 4.
      out = it->second.address + v.num;
      return true;
    }
    if (unresolved_.emplace(module, v.ext).second)
      error(modules_[module].file, line, "unresolved reference '" + v.ext + "'");
    return false;
  }

  void load(size_t m) {
    const Module& mod = modules_[m];
    uint32_t base = placement_.bases[m];
    // The bytes go in first, because the fixups below overwrite the words left open in them.
    for (size_t i = 0; i < mod.bytes.size(); ++i) result_.image.memory[base + i] = mod.bytes[i];
    for (const Fixup& f : mod.fixups) {
      if (f.offset + 2 > mod.bytes.size()) continue;  // only words inside the module
      int64_t value = 0;
      if (!resolve(f.value, m, f.line, value)) continue;
      uint32_t at = base + f.offset;
      uint16_t word = word_of(value);
      if (f.kind == Fixup::Kind::Jump) {
        // Counted from the word after the jump, as in emit_jump: from 0x0100 to 0x0110 is 14
        // bytes, stored as 7 words.
        int64_t distance = value - (int64_t(at) + 2);
        if (distance & 1) { error(mod.file, f.line, "jump to an odd address"); continue; }
        // These byte limits are -128 to 127 words, the range of the signed 8-bit field.
        if (distance < -256 || distance > 254) { error(mod.file, f.line, "jump out of range"); continue; }
        word = uint16_t(f.bits | (uint16_t(distance / 2) & 0xFF));
      }
      result_.image.memory[at & 0xFFFF] = uint8_t(word >> 8);
      result_.image.memory[(at + 1) & 0xFFFF] = uint8_t(word & 0xFF);
    }
  }

  // The image starts at its low address unless a module names an entry. The first module to do so
  // wins, and later ones are reported.
  void choose_entry() {
    result_.image.entry = result_.image.low;
    const Module* chosen = nullptr;
    for (size_t m = 0; m < modules_.size(); ++m) {
      const Module& mod = modules_[m];
      if (!mod.entry) continue;
      if (chosen) {
        error(mod.file, mod.entry_line, "entry point already given by " + chosen->file);
        continue;
      }
      chosen = &mod;
      int64_t value = 0;
      // If the name is unresolved, the entry stays at the low address.
      if (resolve(*mod.entry, m, mod.entry_line, value)) result_.image.entry = word_of(value);
    }
  }

  const std::vector<Module>& modules_;
  uint16_t origin_;
  LinkResult& result_;
  Placement placement_;
  std::map<std::string, Global> globals_;
  std::set<std::pair<size_t, std::string>> unresolved_;
};

}  // namespace

Placement link_modules(const std::vector<Module>& modules, uint16_t origin, LinkResult& result) {
  return Linker(modules, origin, result).run();
}

}  // namespace mz7::as

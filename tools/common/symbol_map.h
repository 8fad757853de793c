// The symbol map that mz7-as -m and mz7run --map write and mz7-sim --map
// reads: every label of every module, one a line, by address,
//   >ADDR KIND NAME MODULE
// with KIND "DEF" for an exported name and "LABEL" for any other; MODULE is
// the rest of the line. Lines beginning with '*' are comments.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "common/image.h"

namespace mz7 {

inline std::string format_symbol_map(const Image& image) {
  std::vector<const Image::Label*> labels;
  size_t width = 4;
  for (const Image::Label& l : image.labels) {
    labels.push_back(&l);
    width = std::max(width, l.name.size());
  }
  std::stable_sort(labels.begin(), labels.end(),
                   [](const Image::Label* a, const Image::Label* b) { return a->address < b->address; });
  std::string out = "* address, DEF or LABEL, name, module\n";
  for (const Image::Label* l : labels) {
    char hex[8];
    std::snprintf(hex, sizeof hex, ">%04X", unsigned(l->address));
    out += std::string(hex) + (l->exported ? " DEF   " : " LABEL ") + l->name +
           std::string(width + 2 - l->name.size(), ' ') + l->module + "\n";
  }
  return out;
}

// The labels of a map read back, by address; the function of an address is
// the nearest label at or below it.
class SymbolMap {
 public:
  struct Entry {
    uint16_t address;
    std::string name;
    std::string module;
    bool exported;
  };

  // Reads a map's text; false with `error` naming the first bad line.
  bool parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (line.empty() || line[0] == '*') continue;
      std::istringstream fields(line);
      std::string addr, kind, name, module;
      fields >> addr >> kind >> name;
      std::getline(fields >> std::ws, module);
      unsigned value = 0;
      int used = 0;
      if (addr.size() != 5 || std::sscanf(addr.c_str(), ">%4x%n", &value, &used) != 1 || used != 5 ||
          (kind != "DEF" && kind != "LABEL") || name.empty()) {
        error = "line " + std::to_string(n) + " is not a map line";
        return false;
      }
      entries_.push_back({uint16_t(value), name, module, kind == "DEF"});
    }
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.address < b.address; });
    return true;
  }

  bool empty() const { return entries_.empty(); }

  // The label at or below addr (an exported one first among labels of one
  // address), nullptr when there is none.
  const Entry* nearest(uint16_t addr) const {
    auto it = std::upper_bound(entries_.begin(), entries_.end(), addr,
                               [](uint16_t a, const Entry& e) { return a < e.address; });
    if (it == entries_.begin()) return nullptr;
    const Entry* best = &*(it - 1);
    for (auto j = it - 1;; --j) {
      if (j->address != best->address) break;
      if (j->exported) best = &*j;
      if (j == entries_.begin()) break;
    }
    return best;
  }

  // "NAME" or "NAME+>6", empty when no label lies at or below addr, or
  // when addr lies far past the last label (workspace, stack): the map says
  // nothing of where the last module ends.
  std::string locate(uint16_t addr) const {
    const Entry* e = nearest(addr);
    if (!e) return "";
    if (e->address == entries_.back().address && unsigned(addr - e->address) >= kPastLast) return "";
    if (e->address == addr) return e->name;
    char off[16];
    std::snprintf(off, sizeof off, "+>%X", unsigned(addr - e->address));
    return e->name + off;
  }

  // The function an address lies in: the nearest label at or below it, in
  // the module of the nearest label, that is a name of the program's, not
  // one of the compiler's internal labels or the run-time library's names,
  // which hold a '$'.
  std::string function_of(uint16_t addr) const {
    auto it = std::upper_bound(entries_.begin(), entries_.end(), addr,
                               [](uint16_t a, const Entry& e) { return a < e.address; });
    if (it == entries_.begin()) return "";
    const std::string& module = (it - 1)->module;
    while (it != entries_.begin()) {
      --it;
      if (it->module != module) break;
      if (it->name.find('$') == std::string::npos) return it->name;
    }
    return "";
  }

  // " in FUNC" for an address, empty when it lies in no function.
  std::string in_function(uint16_t addr) const {
    std::string f = function_of(addr);
    return f.empty() ? f : " in " + f;
  }

  static SymbolMap of(const Image& image) {
    SymbolMap m;
    for (const Image::Label& l : image.labels) m.entries_.push_back({l.address, l.name, l.module, l.exported});
    std::stable_sort(m.entries_.begin(), m.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.address < b.address; });
    return m;
  }

 private:
  static constexpr unsigned kPastLast = 0x100;
  std::vector<Entry> entries_;
};

}  // namespace mz7

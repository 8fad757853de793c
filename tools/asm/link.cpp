// The library's entry points: assemble every source, link, list; and the
// text forms of diagnostics and of the symbol map.
#include <algorithm>
#include <cstdio>

#include "common/symbol_map.h"
#include "asm.h"
#include "linker.h"
#include "listing.h"

namespace mz7::as {

std::string format(const Diagnostic& d) {
  std::string where = d.file;
  if (d.line > 0) where += ":" + std::to_string(d.line);
  return (where.empty() ? std::string() : where + ": ") + "error: " + d.message;
}

LinkResult assemble_and_link(const std::vector<Source>& sources, const LinkOptions& options) {
  LinkResult result;
  std::vector<Module> modules;
  modules.reserve(sources.size());
  for (const Source& s : sources) {
    modules.push_back(assemble_module(s, options.listing));
    const auto& d = modules.back().diagnostics;
    result.diagnostics.insert(result.diagnostics.end(), d.begin(), d.end());
  }
  Placement placement = link_modules(modules, options.origin, result);
  if (options.listing) result.listing = format_listing(modules, placement, result.image);
  result.ok = result.diagnostics.empty();
  return result;
}

std::string format_map(const Image& image) { return format_symbol_map(image); }

}  // namespace mz7::as

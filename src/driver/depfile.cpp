// The text and the name of a dependency file.
#include "driver/depfile.h"

namespace mz7 {

namespace {
// The base name without its suffix.
std::string stem(const std::string& path) {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
  // base name.
  std::string base = path.substr(path.find_last_of('/') + 1);
  size_t dot = base.find_last_of('.');
  // Only the last suffix goes ("a.b.c" gives "a.b"), and a name whose only dot leads it, such as
  // ".c", stays whole.
  if (dot != std::string::npos && dot > 0) base.erase(dot);
  return base;
}
}  // namespace

std::string make_escape(const std::string& name) {
  std::string s;
  for (char c : name) {
    if (c == ' ' || c == '\t' || c == '#') s += '\\';
    if (c == '$') s += '$';
    s += c;
  }
  return s;
}

std::string dependency_text(const std::vector<std::string>& targets, const std::vector<std::string>& prerequisites,
                            bool phony) {
  std::string s;
  for (size_t i = 0; i < targets.size(); ++i) s += (i ? " " : "") + make_escape(targets[i]);
  s += ":";
  for (const std::string& p : prerequisites) s += " \\\n " + make_escape(p);
  s += "\n";
  if (phony)
    for (size_t i = 1; i < prerequisites.size(); ++i) s += "\n" + make_escape(prerequisites[i]) + ":\n";
  return s;
}

std::string dependency_file(const DepOptions& d, const std::string& source, const std::string& output) {
  if (!d.file.empty()) return d.file;
  // The source's folder is dropped, so "src/a.c" gives "a.d"; with both on standard streams the
  // name is "stdin.d".
  if (output == "-") return (source == "-" ? std::string("stdin") : stem(source)) + ".d";
  size_t slash = output.find_last_of('/');
  size_t dot = output.find_last_of('.');
  // A dot before the last slash belongs to a folder: "out.v1/prog" gives "out.v1/prog.d", not
  // "out.d".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) return output.substr(0, dot) + ".d";
  return output + ".d";
}

}  // namespace mz7

// The mz7-as command: reads the sources, assembles and links them, writes
// the image and, when asked, the symbol map and the listing.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "asm/asm.h"

namespace {

constexpr const char* kUsage =
    "usage: mz7-as [-o IMAGE] [-m MAPFILE] [-l LISTFILE] [--origin ADDR] FILE...\n"
    "Assembles TMS9900 source files as relocatable modules and links them\n"
    "into one memory image.\n"
    "  -o IMAGE       write the image to IMAGE (default a.img)\n"
    "  -m MAPFILE     write the map of DEF'd names and their addresses\n"
    "  -l LISTFILE    write a listing: each line with its address and code\n"
    "  --origin ADDR  load address of the first module (default >0100);\n"
    "                 ADDR is decimal, >hex or 0xhex\n"
    "  --help         show this text\n"
    "FILE - reads standard input; after -- every argument is a FILE.\n"
    "Modules are placed in the order given.\n"
    "Exit status: 0 success, 1 errors in the sources, 2 usage errors.\n";

struct Options {
  std::string image = "a.img";
  std::string map;
  std::string listing;
  uint16_t origin = 0x0100;
  std::vector<std::string> files;
};

bool parse_address(const std::string& text, uint16_t& out) {
  std::string digits = text;
  int base = 10;
  if (!digits.empty() && digits[0] == '>') digits.erase(0, 1), base = 16;
  else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) digits.erase(0, 2), base = 16;
  if (digits.empty() || digits.size() > 6) return false;
  unsigned long v = 0;
  for (char c : digits) {
    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
    if (d >= base) return false;
    v = v * base + d;
  }
  if (v > 0xFFFF) return false;
  out = uint16_t(v);
  return true;
}

// 0 when the options are complete, 2 on a usage error, -1 after --help.
int parse_options(int argc, char** argv, Options& o) {
  bool only_files = false;  // after "--"
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (only_files || a == "-" || a.empty() || a[0] != '-') {
      o.files.push_back(a);
      continue;
    }
    if (a == "--") {
      only_files = true;
      continue;
    }
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (a == "--help" || a == "-h") return -1;
    if (a == "-o" || a == "-m" || a == "-l") {
      std::string& target = a == "-o" ? o.image : a == "-m" ? o.map : o.listing;
      if (!value(target) || target.empty()) return std::fprintf(stderr, "mz7-as: %s needs a file name\n", a.c_str()), 2;
    } else if (a == "--origin") {
      std::string v;
      if (!value(v) || !parse_address(v, o.origin))
        return std::fprintf(stderr, "mz7-as: --origin needs an address 0..65535\n"), 2;
    } else {
      return std::fprintf(stderr, "mz7-as: unknown option %s\n", a.c_str()), 2;
    }
  }
  if (o.files.empty()) return std::fprintf(stderr, "mz7-as: no input files (try --help)\n"), 2;
  return 0;
}

bool read_source(const std::string& name, mz7::as::Source& s) {
  s.name = name == "-" ? "<stdin>" : name;
  if (name == "-") {
    s.text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(name, ec)) return false;
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  s.text = text.str();
  return !in.bad();
}

bool write_file(const std::string& name, const std::string& text) {
  std::ofstream out(name, std::ios::binary);
  out << text;
  if (out.flush()) return true;
  std::fprintf(stderr, "mz7-as: cannot write %s\n", name.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  int status = parse_options(argc, argv, o);
  if (status < 0) return std::fputs(kUsage, stdout), 0;
  if (status) return status;

  std::vector<mz7::as::Source> sources(o.files.size());
  for (size_t i = 0; i < o.files.size(); ++i) {
    if (!read_source(o.files[i], sources[i])) {
      std::fprintf(stderr, "mz7-as: cannot read %s\n", o.files[i].c_str());
      return 1;
    }
  }
  mz7::as::LinkOptions options;
  options.origin = o.origin;
  options.listing = !o.listing.empty();
  mz7::as::LinkResult r = mz7::as::assemble_and_link(sources, options);
  for (const auto& d : r.diagnostics) std::fprintf(stderr, "%s\n", mz7::as::format(d).c_str());

  bool written = true;
  if (!o.listing.empty()) written = write_file(o.listing, r.listing) && written;
  if (r.ok) {
    std::ostringstream image;
    mz7::write_image(image, r.image);
    written = write_file(o.image, image.str()) && written;
    if (!o.map.empty()) written = write_file(o.map, mz7::as::format_map(r.image)) && written;
  }
  return r.ok && written ? 0 : 1;
}

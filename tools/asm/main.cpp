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
#include "files/disk.h"
#include "files/output.h"
#include "files/request.h"

namespace {

constexpr const char* kUsage =
    "usage: mz7-as [-o IMAGE] [-m MAPFILE] [-l LISTFILE] [--origin ADDR] [TI-99/4A FILES] FILE...\n"
    "       mz7-as --list-disk DISK\n"
    "Assembles TMS9900 source files as relocatable modules and links them\n"
    "into one memory image.\n"
    "  -o IMAGE       write the image to IMAGE (default a.img)\n"
    "  -m MAPFILE     write the map of DEF'd names and their addresses\n"
    "  -l LISTFILE    write a listing: each line with its address and code\n"
    "  --origin ADDR  load address of the first module (default >0100);\n"
    "                 ADDR is decimal, >hex or 0xhex\n"
    "TI-99/4A files (the origin defaults to >A000; the image only with -o):\n"
    "  --ea5 NAME     E/A 5 program files NAME, NAMF, ... (--tifiles: as TIFILES)\n"
    "  --disk DSK     a disk image holding them (--disk-name N, --file-name N)\n"
    "  --cart BIN     an 8 KB cartridge BIN, BIN's .rpk beside it (--cart-name N)\n"
    "  --list-disk DSK  list the files of a disk image\n"
    "  --help         show this text\n"
    "FILE - reads standard input; after -- every argument is a FILE.\n"
    "Modules are placed in the order given.\n"
    "Exit status: 0 success, 1 errors in the sources, 2 usage errors.\n";

struct Options {
  std::string image = "a.img";
  bool image_given = false;
  bool origin_given = false;
  std::string list_disk;
  mz7::files::Ti99Request ti99;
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

// The TI-99/4A file options: 0 when a is one (and taken), 2 on a usage
// error, -1 when a is not one of them.
template <typename Value>
int ti99_option(const std::string& a, Options& o, Value value) {
  mz7::files::Ti99Request& r = o.ti99;
  if (a == "--tifiles") return r.tifiles = true, 0;
  std::string* target = a == "--ea5" ? &r.ea5 : a == "--disk" ? &r.disk : a == "--disk-name" ? &r.disk_name
                        : a == "--file-name" ? &r.file_name : a == "--cart" ? &r.cart
                        : a == "--cart-name" ? &r.cart_name : a == "--list-disk" ? &o.list_disk : nullptr;
  if (!target) return -1;
  if (!value(*target) || target->empty()) return std::fprintf(stderr, "mz7-as: %s needs a name\n", a.c_str()), 2;
  return 0;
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
    int ti = ti99_option(a, o, value);
    if (ti > 0) return ti;
    if (ti == 0) continue;
    if (a == "-o" || a == "-m" || a == "-l") {
      std::string& target = a == "-o" ? o.image : a == "-m" ? o.map : o.listing;
      if (!value(target) || target.empty()) return std::fprintf(stderr, "mz7-as: %s needs a file name\n", a.c_str()), 2;
      if (a == "-o") o.image_given = true;
    } else if (a == "--origin") {
      std::string v;
      if (!value(v) || !parse_address(v, o.origin))
        return std::fprintf(stderr, "mz7-as: --origin needs an address 0..65535\n"), 2;
      o.origin_given = true;
    } else {
      return std::fprintf(stderr, "mz7-as: unknown option %s\n", a.c_str()), 2;
    }
  }
  if (o.files.empty() && o.list_disk.empty()) return std::fprintf(stderr, "mz7-as: no input files (try --help)\n"), 2;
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

// Prints the listing of a disk image; the exit status.
int list_disk(const std::string& path) {
  mz7::files::Bytes bytes;
  std::string err = mz7::files::read_whole(path, 1 << 20, bytes);
  mz7::files::DiskListing disk;
  if (err.empty()) err = mz7::files::read_disk(bytes, disk);
  if (!err.empty()) return std::fprintf(stderr, "mz7-as: %s: %s\n", path.c_str(), err.c_str()), 1;
  std::fputs(mz7::files::format_listing(disk).c_str(), stdout);
  return 0;
}

// Builds and writes the requested TI-99/4A files; false after a message.
bool write_ti99(const mz7::Image& image, const Options& o) {
  std::vector<mz7::files::OutputFile> files;
  std::string err = mz7::files::build_ti99_files(image, o.ti99, mz7::files::program_name(o.files[0]), files);
  if (err.empty()) err = mz7::files::write_all(files);
  if (err.empty()) return true;
  std::fprintf(stderr, "mz7-as: %s\n", err.c_str());
  return false;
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
  if (!o.list_disk.empty()) return list_disk(o.list_disk);
  if (o.ti99.any() && !o.origin_given) o.origin = 0xA000;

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
    if (!o.ti99.any() || o.image_given) written = write_file(o.image, image.str()) && written;
    if (o.ti99.any()) written = write_ti99(r.image, o) && written;
    if (!o.map.empty()) written = write_file(o.map, mz7::as::format_map(r.image)) && written;
  }
  return r.ok && written ? 0 : 1;
}

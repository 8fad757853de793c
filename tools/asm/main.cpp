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
#include "asm/source_file.h"
#include "fileio/replace.h"
#include "cli/options.h"
#include "files/disk.h"
#include "files/output.h"
#include "files/request.h"

namespace {

// Runs the assembler from the command line: parse options, check output names, read the sources,
// assemble and link, then write. Options carries the settings from the parsing functions to the
// later steps. Parsing and checking helpers return an error text, empty on success, which main
// prints and turns into exit status 2. The writing helpers print their own message and return
// false, which becomes status 1. The listing is written even when the sources have errors, the
// other outputs only when linking succeeded.
constexpr const char* kUsage =
    "usage: mz7-as [OPTIONS] FILE...\n"
    "       mz7-as --list-disk DISK\n"
    "Assembles TMS9900 source files as relocatable modules and links them\n"
    "into one memory image.\n"
    "  -o, --output IMAGE    write the image to IMAGE (default a.img)\n"
    "  -m, --map MAPFILE     write the map of every module's labels, by address\n"
    "  -l, --listing LISTFILE  write a listing: each line with its address\n"
    "                        and code\n"
    "  --origin ADDR         load address of the first module (default >0100);\n"
    "                        ADDR is decimal, >hex or 0xhex\n"
    "TI-99/4A files (the origin defaults to >A000; the image only with -o):\n"
    "  --ea5 NAME            E/A 5 program files NAME, NAMF, ...\n"
    "  --tifiles             write the --ea5 files as TIFILES files\n"
    "  --disk DSK            a disk image holding the program files (added to\n"
    "                        DSK if it exists, an older version replaced)\n"
    "  --disk-name N, --file-name N  the disk's name, the first file's name\n"
    "  --cart BIN            an 8 KB cartridge BIN, and BIN's .rpk beside it\n"
    "  --cart-name N         the cartridge's menu name\n"
    "  --list-disk DSK       list the files of a disk image\n"
    "  -h, --help            show this text\n"
    "  --version             show the version\n"
    "FILE - reads standard input; after -- every argument is a FILE.\n"
    "Modules are placed in the order given.\n"
    "Exit status: 0 success, 1 errors in the sources, 2 usage errors.\n";

// An empty name means the output was not asked for. The two flags record what the values cannot
// show, since -o a.img and the default look the same.
struct Options {
  std::string image = "a.img";
  std::string map;
  std::string listing;
  uint16_t origin = 0x0100;
  std::vector<std::string> files;
  bool image_given = false;   // -o was given
  bool origin_given = false;  // --origin was given
  std::string list_disk;
  mz7::files::Ti99Request ti99;
};

// Accepts decimal, >hex and 0xhex, so >0100, 0x100 and 256 all give 256. out is written only on
// success, so a refused text leaves the earlier value in place.
bool parse_address(const std::string& text, uint16_t& out) {
  std::string digits = text;
  int base = 10;
  // The size test below wants at least one digit after 0x; a bare "0x" stays decimal and fails on
  // the x.
  if (!digits.empty() && digits[0] == '>') digits.erase(0, 1), base = 16;
  else if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) digits.erase(0, 2), base = 16;
  // Six digits leave room for leading zeros and keep v far from overflow before the range check.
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

// These ids link the rows of the option table to the cases in apply and apply_ti99.
enum class AsOpt {
  Output = 1, Map, Listing, Origin, Help, Version,
  Ea5, Tifiles, Disk, DiskName, FileName, Cart, CartName, ListDisk,
};

// Built once, on the first call, and shared by the parser and the messages that look up an
// option's name. A 0 in the second column means there is no short letter.
const mz7::cli::Table& as_options() {
  using mz7::cli::Arg;
  static const mz7::cli::Table table = {
      {int(AsOpt::Output), 'o', "output", Arg::Required},
      {int(AsOpt::Map), 'm', "map", Arg::Required},
      {int(AsOpt::Listing), 'l', "listing", Arg::Required},
      {int(AsOpt::Origin), 0, "origin", Arg::Required},
      {int(AsOpt::Help), 'h', "help", Arg::None},
      {int(AsOpt::Version), 0, "version", Arg::None},
      {int(AsOpt::Ea5), 0, "ea5", Arg::Required},
      {int(AsOpt::Tifiles), 0, "tifiles", Arg::None},
      {int(AsOpt::Disk), 0, "disk", Arg::Required},
      {int(AsOpt::DiskName), 0, "disk-name", Arg::Required},
      {int(AsOpt::FileName), 0, "file-name", Arg::Required},
      {int(AsOpt::Cart), 0, "cart", Arg::Required},
      {int(AsOpt::CartName), 0, "cart-name", Arg::Required},
      {int(AsOpt::ListDisk), 0, "list-disk", Arg::Required},
  };
  return table;
}

// What main is to do after parsing; Run stands unless an option changes it.
enum class Parse { Run, Help, Version };

// The TI-99/4A file options; an error text, empty on success.
std::string apply_ti99(const mz7::cli::Parsed& p, Options& o) {
  mz7::files::Ti99Request& r = o.ti99;
  AsOpt id = AsOpt(p.id);
  if (id == AsOpt::Tifiles) return r.tifiles = true, "";
  // Whatever matches none of the tests ends up in list_disk, so a new option with a value needs
  // its own branch here.
  std::string* target = id == AsOpt::Ea5 ? &r.ea5 : id == AsOpt::Disk ? &r.disk : id == AsOpt::DiskName ? &r.disk_name
                        : id == AsOpt::FileName ? &r.file_name : id == AsOpt::Cart ? &r.cart
                        : id == AsOpt::CartName ? &r.cart_name : &o.list_disk;
  *target = p.value;
  // An empty name is refused because the rest of the program reads it as "not asked for".
  if (target->empty()) return "option '--" + std::string(mz7::cli::find(as_options(), p.id)->long_name) + "' needs a name";
  return "";
}

// Reads the options into `o`; returns an error text, empty on success.
std::string apply(const mz7::cli::Parsed& p, Options& o, Parse& what) {
  switch (AsOpt(p.id)) {
    case AsOpt::Output:
    case AsOpt::Map:
    case AsOpt::Listing: {
      AsOpt id = AsOpt(p.id);
      std::string& target = id == AsOpt::Output ? o.image : id == AsOpt::Map ? o.map : o.listing;
      target = p.value;
      // Without this check an empty map or listing name would quietly switch that output off.
      if (target.empty())
        return std::string("option '-") + mz7::cli::find(as_options(), p.id)->short_name + "' needs a file name";
      if (id == AsOpt::Output) o.image_given = true;
      break;
    }
    case AsOpt::Origin:
      if (!parse_address(p.value, o.origin)) return "option '--origin' needs an address 0..65535";
      o.origin_given = true;
      break;
    // Only noted here: the remaining options are still read, so an error among them takes
    // precedence over the help text, and the later of --help and --version wins.
    case AsOpt::Help: what = Parse::Help; break;
    case AsOpt::Version: what = Parse::Version; break;
    // Ids without a case above, including --list-disk, go to apply_ti99.
    default: return apply_ti99(p, o);
  }
  return "";
}

// Options are applied in the order the parser lists them, so a repeated one replaces the earlier
// value, and the first error ends the loop.
std::string parse_options(int argc, char** argv, Options& o, Parse& what) {
  mz7::cli::ParseResult r = mz7::cli::parse(argc, argv, as_options());
  if (!r.error.empty()) return r.error;
  for (const auto& p : r.options) {
    std::string err = apply(p, o, what);
    if (!err.empty()) return err;
  }
  o.files = r.operands;
  // Help, version and a disk listing need no source file. In the remaining cases at least one is
  // certain, which write_ti99 relies on for files[0].
  if (o.files.empty() && what == Parse::Run && o.list_disk.empty()) return "no input files";
  return "";
}

// Each file is written under a temporary name and renamed into place, so a
// failed write leaves the older file as it was.
bool write_file(const std::string& prog, const std::string& name, const std::string& text) {
  std::string why;
  if (mz7::fileio::write_whole(name, text, why)) return true;
  std::fprintf(stderr, "%s: cannot write %s: %s\n", prog.c_str(), name.c_str(), why.c_str());
  return false;
}

// An output that names an input or another output would destroy it.
std::string output_clash(const Options& o) {
  std::vector<mz7::fileio::NamedFile> inputs, outputs;
  for (const std::string& f : o.files) inputs.push_back({"input", f});
  // The same condition decides in main whether the image is written, so the two must change
  // together. The default a.img is checked too, though the user never typed it.
  if (!o.ti99.any() || o.image_given) outputs.push_back({"image", o.image});
  outputs.push_back({"E/A 5", o.ti99.ea5});
  outputs.push_back({"disk", o.ti99.disk});
  outputs.push_back({"cartridge", o.ti99.cart});
  // This name is derived from the cartridge's and does not appear on the command line, but the
  // file is written all the same.
  if (!o.ti99.cart.empty()) outputs.push_back({"cartridge archive", mz7::files::rpk_path(o.ti99.cart)});
  outputs.push_back({"map", o.map});
  outputs.push_back({"listing", o.listing});
  return mz7::fileio::find_clash(inputs, outputs);
}

// Prints the listing of a disk image; the exit status.
int list_disk(const std::string& prog, const std::string& path) {
  mz7::files::Bytes bytes;
  std::string err = mz7::files::read_whole(path, 1 << 20, bytes);
  mz7::files::DiskListing disk;
  // Each step runs only if the one before left err empty, so the first failure is the one printed.
  if (err.empty()) err = mz7::files::read_disk(bytes, disk);
  if (!err.empty()) return std::fprintf(stderr, "%s: %s: %s\n", prog.c_str(), path.c_str(), err.c_str()), 1;
  std::fputs(mz7::files::format_listing(disk).c_str(), stdout);
  return 0;
}

// Builds and writes the requested TI-99/4A files; false after a message.
bool write_ti99(const std::string& prog, const mz7::Image& image, const Options& o) {
  std::vector<mz7::files::OutputFile> files;
  // The first source file's name supplies the program name passed along with the request.
  std::string err = mz7::files::build_ti99_files(image, o.ti99, mz7::files::program_name(o.files[0]), files);
  if (err.empty()) err = mz7::files::write_all(files);
  if (err.empty()) return true;
  std::fprintf(stderr, "%s: %s\n", prog.c_str(), err.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string prog = mz7::cli::program_name(argv[0], "mz7-as");
  Options o;
  Parse what = Parse::Run;
  std::string err = parse_options(argc, argv, o, what);
  // Comes before help and version, so a faulty command line gives status 2 even with --help.
  if (!err.empty()) return std::fprintf(stderr, "%s\n", mz7::cli::usage_error(prog, err).c_str()), 2;
  if (what == Parse::Help) return std::fputs(kUsage, stdout), 0;
  if (what == Parse::Version) return std::puts(mz7::cli::version_line(prog).c_str()), 0;

  // Ends the run here, so source files and output options given beside --list-disk have no effect.
  if (!o.list_disk.empty()) return list_disk(prog, o.list_disk);
  // Only a missing --origin is replaced: an explicit --origin >0100 stays, even with TI-99/4A
  // outputs.
  if (o.ti99.any() && !o.origin_given) o.origin = 0xA000;
  // Must run before the first write, or an output could replace a source file.
  std::string clash = output_clash(o);
  if (!clash.empty()) return std::fprintf(stderr, "%s: %s\n", prog.c_str(), clash.c_str()), 2;

  // Sized in advance so sources[i] belongs to files[i]; this order is also the order of the
  // modules in memory.
  std::vector<mz7::as::Source> sources(o.files.size());
  for (size_t i = 0; i < o.files.size(); ++i) {
    std::string why = mz7::as::read_source_file(o.files[i], sources[i]);
    if (!why.empty()) {
      std::fprintf(stderr, "%s: cannot read %s: %s\n", prog.c_str(), o.files[i].c_str(), why.c_str());
      // One unreadable file ends the run before anything is assembled or written.
      return 1;
    }
  }
  mz7::as::LinkOptions options;
  options.origin = o.origin;
  // The listing is built only when a file was named for it.
  options.listing = !o.listing.empty();
  mz7::as::LinkResult r = mz7::as::assemble_and_link(sources, options);
  for (const auto& d : r.diagnostics) std::fprintf(stderr, "%s\n", mz7::as::format(d).c_str());

  bool written = true;
  // The write stands left of && so that it runs even after an earlier failure; the writes below
  // follow the same pattern.
  if (!o.listing.empty()) written = write_file(prog, o.listing, r.listing) && written;
  if (r.ok) {
    std::ostringstream image;
    mz7::write_image(image, r.image);
    if (!o.ti99.any() || o.image_given) written = write_file(prog, o.image, image.str()) && written;
    if (o.ti99.any()) written = write_ti99(prog, r.image, o) && written;
    if (!o.map.empty()) written = write_file(prog, o.map, mz7::as::format_map(r.image)) && written;
  }
  // Success needs both no diagnostics and no failed write; a program that linked but could not be
  // saved also gives 1.
  return r.ok && written ? 0 : 1;
}

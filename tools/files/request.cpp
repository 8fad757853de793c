/*
 * Collects in memory the output files that a request names, without writing any of them.
 * build_ti99_files runs the program file, disk and cartridge builders in that order, each adding
 * to the same list, and stops at the first error. The disk builder may also read an existing
 * image, remove the program's old files from it and add the new ones.
 */
#include "request.h"

#include <set>

#include "cartridge.h"
#include "disk.h"
#include "ea5.h"
#include "names.h"
#include "output.h"
#include "rpk.h"
#include "tifiles.h"

namespace mz7::files {

namespace {

// With no slash, find_last_of gives npos and npos + 1 wraps to 0, so the whole path is returned.
std::string base_of(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
std::string dir_of(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string ea5_files(const Image& image, const Ti99Request& r, std::vector<OutputFile>& out) {
  std::vector<NamedFile> files;
  std::string err = make_ea5(image, base_of(r.ea5), files);
  if (!err.empty()) return err;
  for (NamedFile& f : files)
    out.push_back({dir_of(r.ea5) + f.name, r.tifiles ? make_tifiles_program(f.name, f.bytes) : std::move(f.bytes)});
  return "";
}

// Takes an older version of the program off the disk: the files from the
// first name on, stepping while each one's E/A 5 header says another
// follows. Any other file with one of the new names is another program's:
// that is refused.
std::string replace_old_version(DiskImage& disk, const std::vector<NamedFile>& files) {
  DiskListing listing;
  std::string err = read_disk(disk.bytes(), listing);
  if (!err.empty()) return err;
  // The first word of a program file is >FFFF when another file follows; data under two bytes
  // cannot say so.
  auto continues = [](const DiskFile& f) { return f.data.size() >= 2 && be16(f.data, 0) == 0xFFFF; };
  std::string name = files.front().name;
  // If another file continues into the new first name, that name belongs to the middle of a
  // different program, and removing it would break that program.
  for (const DiskFile& f : listing.files)
    if (step_name(f.name) == name && continues(f))
      return "the disk already holds a file " + name + " of another program (choose another --file-name)";
  // The listing is a snapshot that removals do not change, so old stays valid after remove_file.
  // The bound ends the walk even if stepped names came round to one already seen.
  for (size_t n = 0; n <= kMaxDiskFiles; ++n) {
    const DiskFile* old = nullptr;
    for (const DiskFile& f : listing.files)
      if (f.name == name) old = &f;
    if (!old) break;
    disk.remove_file(name);
    if (!continues(*old)) break;
    name = step_name(name);
  }
  // Names still present were not part of the old chain, for instance when the new version has more
  // files than the old one.
  for (const NamedFile& f : files)
    if (disk.has(f.name))
      return "the disk already holds a file " + f.name + " of another program (choose another --file-name)";
  return "";
}

std::string disk_file(const Image& image, const Ti99Request& r, const std::string& name, std::vector<OutputFile>& out) {
  std::string disk_name = r.disk_name.empty() ? name : r.disk_name;
  std::string err = check_ti_name(disk_name, "disk name");
  if (!err.empty()) return err + (r.disk_name.empty() ? " (give one with --disk-name)" : "");
  // An explicit file name wins, then the base name of the E/A 5 path, then the program's name.
  std::string file_name = !r.file_name.empty() ? r.file_name : !r.ea5.empty() ? base_of(r.ea5) : name;
  std::vector<NamedFile> files;
  err = make_ea5(image, file_name, files);
  if (!err.empty()) return err + (r.file_name.empty() ? " (give the file name with --file-name)" : "");
  // An existing disk image gets the program added (an older version of it
  // replaced); any other file is left alone.
  DiskImage disk(disk_name);
  Bytes existing;
  if (read_whole(r.disk, kDiskBytes + 1, existing).empty()) {
    err = DiskImage::open(existing, disk);
    if (!err.empty())
      return r.disk + " exists and is not a disk image to add to (" + err + "); it is left as it was";
    // An existing disk keeps its own name unless one was asked for.
    if (!r.disk_name.empty()) disk.rename(disk_name);
  }
  // Old files go first, which frees their names and sectors for add_program. All changes are made
  // to the copy in memory, so an error here leaves the file on the host as it is.
  err = replace_old_version(disk, files);
  if (!err.empty()) return err;
  for (const NamedFile& f : files) {
    err = disk.add_program(f.name, f.bytes);
    if (!err.empty()) return err;
  }
  out.push_back({r.disk, disk.bytes()});
  return "";
}

std::string cart_files(const Image& image, const Ti99Request& r, const std::string& name, std::vector<OutputFile>& out) {
  Bytes rom, rpk;
  std::string err = make_cartridge(image, r.cart_name.empty() ? name : r.cart_name, rom);
  if (!err.empty()) return err;
  err = make_rpk(base_of(r.cart), rom, rpk);
  if (!err.empty()) return err;
  // Both files are added only after both were built, so a failure adds neither.
  out.push_back({r.cart, std::move(rom)});
  out.push_back({rpk_path(r.cart), std::move(rpk)});
  return "";
}

}  // namespace

std::string program_name(const std::string& source) {
  std::string base = base_of(source);
  size_t dot = base.find_last_of('.');
  // A dot in first place does not start an extension: src/hello.asm gives HELLO, while .asm gives
  // .ASM.
  if (dot != std::string::npos && dot > 0) base.erase(dot);
  for (char& c : base)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return base;
}

std::string rpk_path(const std::string& cart) {
  size_t n = cart.size();
  // Only an all-lower or all-upper extension is replaced: game.bin gives game.rpk, game.rom gives
  // game.rom.rpk. A bare .bin is too short and becomes .bin.rpk.
  if (n > 4 && cart[n - 4] == '.' && (cart.compare(n - 3, 3, "bin") == 0 || cart.compare(n - 3, 3, "BIN") == 0))
    return cart.substr(0, n - 4) + ".rpk";
  return cart + ".rpk";
}

std::string build_ti99_files(const Image& image, const Ti99Request& r, const std::string& name,
                             std::vector<OutputFile>& out) {
  out.clear();
  std::string err;
  if (!r.ea5.empty()) err = ea5_files(image, r, out);
  if (err.empty() && !r.disk.empty()) err = disk_file(image, r, name, out);
  if (err.empty() && !r.cart.empty()) err = cart_files(image, r, name, out);
  // Catches outputs that would overwrite each other, such as a disk and a cartridge given the same
  // path. The comparison is by text, so two spellings of one path count as different.
  std::set<std::string> paths;
  for (const OutputFile& f : out)
    if (err.empty() && !paths.insert(f.path).second) err = "two of the files to write are both named " + f.path;
  // The caller gets the full set or nothing, even when earlier builders succeeded.
  if (!err.empty()) out.clear();
  return err;
}

}  // namespace mz7::files

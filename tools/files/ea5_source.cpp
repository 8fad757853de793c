/*
 * Resolves a name given by the user into a first file name and a reader function that can fetch it
 * and the files after it. open_ea5_source tries the name as a host file, then as a file inside a
 * disk image. Host files are read again on each request through read_host, while a disk is parsed
 * once and kept in memory by its reader. All readers share one convention: oversized contents are
 * cut to limit + 1 bytes and returned as a success, so the caller must compare the size with its
 * limit.
 */
#include "ea5_source.h"

#include <memory>

#include "disk.h"
#include "names.h"
#include "output.h"
#include "tifiles.h"

namespace mz7::files {

namespace {

// Bounds what is read from the host before any header is removed; the caller's own limit applies
// afterwards, in give.
constexpr size_t kMaxHostFile = 1u << 20;

// At most limit + 1 bytes, so that the reader's caller sees an oversized
// file as one.
size_t capped(size_t size, size_t limit) { return limit >= size ? size : limit + 1; }

bool give(const Bytes& data, size_t limit, std::string& bytes) {
  bytes.assign(data.begin(), data.begin() + long(capped(data.size(), limit)));
  return true;
}

// A plain file, or the contents of a TIFILES PROGRAM file.
bool read_host(const std::string& path, size_t limit, std::string& bytes, std::string& error) {
  Bytes raw;
  error = read_whole(path, kMaxHostFile, raw);
  if (!error.empty()) return false;
  if (!is_tifiles(raw)) return give(raw, limit, bytes);
  Bytes data;
  std::string name;
  error = read_tifiles_program(raw, data, name);
  return error.empty() && give(data, limit, bytes);
}

// The size is tested first, so the mark's offset is known to lie inside the data.
bool is_disk(const Bytes& b) { return b.size() == kDiskBytes && text_at(b, 13, 3) == "DSK"; }

// The first file of the disk's only program: a PROGRAM file whose name is
// not the stepped name of another file on the disk.
std::string only_program(const DiskListing& disk, std::string& name) {
  std::vector<std::string> firsts;
  for (const DiskFile& f : disk.files) {
    if (!(f.flags & kFlagProgram)) continue;
    bool follows = false;
    // With PROG and PROH on the disk, PROH is the step after PROG, so only PROG counts as a first
    // file. The comparison covers files of every type, not just programs.
    for (const DiskFile& g : disk.files) follows = follows || step_name(g.name) == f.name;
    if (!follows) firsts.push_back(f.name);
  }
  if (firsts.empty()) return "the disk holds no program file";
  if (firsts.size() > 1) {
    std::string list;
    for (const std::string& n : firsts) list += (list.empty() ? "" : ", ") + n;
    return "the disk holds several programs (" + list + "): name one as DISK:NAME";
  }
  name = firsts[0];
  return "";
}

std::string open_disk(const std::string& path, const Bytes& raw, const std::string& named, Ea5Source& out) {
  // The reader outlives this call and may be copied, so it shares ownership of the listing.
  auto disk = std::make_shared<DiskListing>();
  std::string err = read_disk(raw, *disk);
  if (!err.empty()) return path + ": " + err;
  std::string first = named;
  if (first.empty()) {
    err = only_program(*disk, first);
    if (!err.empty()) return path + ": " + err;
  }
  const std::string prefix = path + ":";
  // The file name stays at the end of the path, so stepping the path's last character steps the
  // name on the disk.
  out.first = prefix + first;
  out.reader = [disk, prefix](const std::string& p, size_t limit, std::string& bytes, std::string& error) {
    std::string name = p.compare(0, prefix.size(), prefix) == 0 ? p.substr(prefix.size()) : "";
    for (const DiskFile& f : disk->files)
      if (f.name == name) {
        // The comma expression sets the message and returns false in one statement.
        if (!(f.flags & kFlagProgram)) return error = "not a PROGRAM file", false;
        return give(f.data, limit, bytes);
      }
    error = "no file " + name + " on the disk";
    return false;
  };
  return "";
}

}  // namespace

std::string open_ea5_source(const std::string& given, Ea5Source& out) {
  Bytes raw;
  std::string err = read_whole(given, kMaxHostFile, raw);
  // The whole name is tried first, so a host file with a colon in its own name is preferred to the
  // DISK:NAME reading.
  if (err.empty() && is_disk(raw)) return open_disk(given, raw, "", out);
  if (err.empty()) {
    out.first = given;
    out.reader = read_host;
    return "";
  }
  // DISK:NAME, when DISK is a disk image.
  size_t colon = given.find_last_of(':');
  // Splits at the last colon, so the disk's path may contain others. Both parts must be non-empty.
  if (colon != std::string::npos && colon > 0 && colon + 1 < given.size()) {
    std::string path = given.substr(0, colon);
    if (read_whole(path, kMaxHostFile, raw).empty() && is_disk(raw)) return open_disk(path, raw, given.substr(colon + 1), out);
  }
  // Reports the failure for the name as given, not the one from trying the part before the colon.
  return err;
}

Ea5Reader memory_reader(std::map<std::string, std::string> files) {
  // Copies of the returned reader share this one read-only map instead of each copying the files.
  auto held = std::make_shared<const std::map<std::string, std::string>>(std::move(files));
  return [held](const std::string& p, size_t limit, std::string& bytes, std::string& error) {
    auto it = held->find(p);
    if (it == held->end()) return error = "no such file", false;
    bytes = it->second.substr(0, capped(it->second.size(), limit));
    return true;
  };
}

}  // namespace mz7::files

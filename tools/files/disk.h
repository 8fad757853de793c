// Disk images: a sector dump of a single-sided single-density disk, 360
// sectors of 256 bytes. Sector 0 is the volume information block (name,
// geometry, allocation bitmap), sector 1 the index of file descriptor
// records sorted by file name, and each file has a descriptor sector with
// its flags, size and chain of data sector runs.
#pragma once

#include <string>
#include <vector>

#include "bytes.h"

namespace mz7::files {

constexpr unsigned kDiskSectors = 360;
constexpr size_t kDiskBytes = kDiskSectors * 256;  // 92,160
constexpr unsigned kMaxDiskFiles = 127;
constexpr unsigned kFirstDataSector = 0x22;

struct DiskFile {
  std::string name;
  uint8_t flags = 0;         // FileFlag bits
  uint8_t records_per_sector = 0;
  uint8_t record_length = 0;
  uint16_t sectors = 0;      // data sectors allocated
  Bytes data;                // the file's bytes (a PROGRAM file cut to its length)
};

struct DiskListing {
  std::string name;
  unsigned total = 0, free = 0;  // sectors
  std::vector<DiskFile> files;   // in the index's order
};

class DiskImage {
 public:
  // An empty formatted disk named name (checked by the caller).
  explicit DiskImage(const std::string& name);

  // An existing disk image, to add files to. Returns an empty string, or
  // why it is not a well-formed 360-sector disk image.
  static std::string open(const Bytes& bytes, DiskImage& out);

  // Takes the file named name off the disk (its sectors become free); a
  // name not on the disk is no error.
  void remove_file(const std::string& name);

  // Whether a file of that name is on the disk.
  bool has(const std::string& name) const;

  // Gives the disk a new name (checked by the caller).
  void rename(const std::string& name);

  // Adds a PROGRAM file. Returns an empty string, or why not (a name
  // already there, 127 files, not enough free sectors); the disk is
  // unchanged then.
  std::string add_program(const std::string& name, const Bytes& data);

  const Bytes& bytes() const { return image_; }

 private:
  bool used(unsigned sector) const;
  void mark(unsigned sector);
  int free_sector(unsigned from) const;
  unsigned free_count() const;
  std::vector<uint16_t> index() const;
  void unmark(unsigned sector);
  void write_index(std::vector<uint16_t> fdrs);

  Bytes image_;
};

// Reads a disk image. Returns an empty string, or why it is not a
// well-formed disk image; every sector number is checked against the
// disk's size, so any bytes at all are safe to read.
std::string read_disk(const Bytes& image, DiskListing& out);

// The listing printed by mz7-as --list-disk.
std::string format_listing(const DiskListing& disk);

}  // namespace mz7::files

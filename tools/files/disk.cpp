/*
 * Keeps a 360-sector disk as one flat byte array and edits it in memory: allocation bits in sector
 * 0, descriptor sector numbers in sector 1, data reached through the run chain in each descriptor.
 * read_disk walks that structure from index to descriptor to data, and DiskImage::open accepts an
 * image only after such a walk. The editing methods find files through index(), change the bitmap
 * with mark and unmark, and finish with write_index. That order matters, because write_index sorts
 * by the names it reads from the descriptors, which must already be in place.
 */
#include "disk.h"

#include <algorithm>
#include <cstdio>

#include "names.h"
#include "tifiles.h"

namespace mz7::files {

namespace {

// One bit per sector, lowest bit first, set when the sector is taken: sector 34 is bit 2 of byte
// 56 + 4 = 60.
constexpr size_t kBitmap = 56;       // first byte of the allocation bitmap in sector 0
constexpr size_t kBitmapEnd = 256;
constexpr size_t kChain = 28;        // first chain entry in a descriptor
// (256 - 28) / 3 = 76 runs at most per file.
constexpr size_t kChainEntries = (kSector - kChain) / 3;
constexpr uint8_t kUnused = 0xE5;

size_t at(unsigned sector) { return size_t(sector) * kSector; }

// Names are stored padded to 10 characters, so the padding has to come off before a stored name
// can equal a caller's.
std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

}  // namespace

DiskImage::DiskImage(const std::string& name) : image_(kDiskBytes, kUnused) {
  // Zeroing both system sectors makes the bitmap read as all free and the index as empty, since a
  // zero entry ends it.
  std::fill(image_.begin(), image_.begin() + long(2 * kSector), 0);
  put_text(image_, 0, padded_name(name));
  put_be16(image_, 10, kDiskSectors);
  image_[12] = 9;  // sectors per track
  put_text(image_, 13, "DSK");
  image_[16] = ' ';  // not protected
  image_[17] = 40;   // tracks per side
  image_[18] = 1;    // sides
  image_[19] = 1;    // density
  // The 360 sectors need 45 bitmap bytes, 56 to 100. The rest, 101 to 255, stand for sectors the
  // disk does not have and are set as taken.
  for (size_t i = kBitmap + kDiskSectors / 8; i < kBitmapEnd; ++i) image_[i] = 0xFF;
  mark(0);
  mark(1);
}

std::string DiskImage::open(const Bytes& bytes, DiskImage& out) {
  DiskListing listing;
  std::string err = read_disk(bytes, listing);
  if (!err.empty()) return err;
  // read_disk also accepts other sizes, but the bitmap methods here count on exactly 360 sectors.
  // As the bytes are assigned last, a refused image leaves out unchanged.
  if (bytes.size() != kDiskBytes || listing.total != kDiskSectors)
    return "not a single-sided single-density disk image of 360 sectors";
  out.image_ = bytes;
  return "";
}

bool DiskImage::has(const std::string& name) const {
  for (uint16_t fdr : index())
    if (trimmed(text_at(image_, at(fdr), kMaxNameLength)) == name) return true;
  return false;
}

void DiskImage::rename(const std::string& name) { put_text(image_, 0, padded_name(name)); }

void DiskImage::remove_file(const std::string& name) {
  // Descriptors that stay are collected in kept, from which the index is rebuilt without a gap; a
  // gap would end it early for index().
  std::vector<uint16_t> fdrs = index(), kept;
  for (uint16_t fdr : fdrs) {
    size_t f = at(fdr);
    if (trimmed(text_at(image_, f, kMaxNameLength)) != name) {
      kept.push_back(fdr);
      continue;
    }
    // The chain was checked when the disk was opened: its runs lie on the disk.
    unsigned done = 0, sectors = be16(image_, f + 14);
    for (size_t e = f + kChain; e + 3 <= f + kSector && done < sectors; e += 3) {
      // Three bytes hold two 12-bit numbers, low bits first: 22 50 00 (hex) gives start sector
      // >022 = 34 and last = 5.
      unsigned start = image_[e] | (image_[e + 1] & 0x0F) << 8;
      unsigned last = (image_[e + 1] >> 4) | image_[e + 2] << 4;
      // last is an offset counted from the start of the file, not a run length, so the run has
      // last + 1 - done sectors. With done = 0 and last = 5, sectors 34 to 39 are freed.
      for (unsigned s = start; s < start + (last + 1 - done) && s < kDiskSectors; ++s) unmark(s);
      done = last + 1;
    }
    unmark(fdr);
    // The descriptor can be wiped only after its chain has been followed. Data sectors keep their
    // old bytes; just their bitmap bits are cleared.
    std::fill(image_.begin() + long(f), image_.begin() + long(f + kSector), kUnused);
  }
  write_index(kept);
}

// Sectors 0 and 1 are never released, whatever a chain says, and numbers past the disk are
// ignored.
void DiskImage::unmark(unsigned sector) {
  if (sector >= 2 && sector < kDiskSectors) image_[kBitmap + sector / 8] &= uint8_t(~(1 << (sector % 8)));
}

// A sector past the end counts as used, which stops a growing run in add_program at the edge of
// the disk.
bool DiskImage::used(unsigned sector) const {
  return sector >= kDiskSectors || (image_[kBitmap + sector / 8] >> (sector % 8)) & 1;
}

void DiskImage::mark(unsigned sector) { image_[kBitmap + sector / 8] |= uint8_t(1 << (sector % 8)); }

// The lowest free sector at or after from, or -1 when there is none.
int DiskImage::free_sector(unsigned from) const {
  for (unsigned s = from; s < kDiskSectors; ++s)
    if (!used(s)) return int(s);
  return -1;
}

unsigned DiskImage::free_count() const {
  unsigned n = 0;
  for (unsigned s = 0; s < kDiskSectors; ++s) n += !used(s);
  return n;
}

std::vector<uint16_t> DiskImage::index() const {
  std::vector<uint16_t> fdrs;
  // The first zero entry ends the list, so entries must be packed from the start of the sector.
  for (size_t i = 0; i < kSector; i += 2) {
    uint16_t s = be16(image_, kSector + i);
    if (s == 0) break;
    fdrs.push_back(s);
  }
  return fdrs;
}

void DiskImage::write_index(std::vector<uint16_t> fdrs) {
  // Compares the padded names byte by byte as they stand in the descriptor sectors, so each listed
  // descriptor must hold its name before this runs.
  std::sort(fdrs.begin(), fdrs.end(), [&](uint16_t a, uint16_t b) {
    return text_at(image_, at(a), kMaxNameLength) < text_at(image_, at(b), kMaxNameLength);
  });
  // Clearing the whole sector first removes stale entries and leaves the zero that ends the list.
  // With 127 files, 254 bytes are filled and the last two stay zero.
  std::fill(image_.begin() + long(kSector), image_.begin() + long(2 * kSector), 0);
  for (size_t i = 0; i < fdrs.size(); ++i) put_be16(image_, kSector + 2 * i, fdrs[i]);
}

std::string DiskImage::add_program(const std::string& name, const Bytes& data) {
  std::vector<uint16_t> fdrs = index();
  for (uint16_t s : fdrs)
    if (trimmed(text_at(image_, at(s), kMaxNameLength)) == name) return "the disk already holds a file " + name;
  if (fdrs.size() >= kMaxDiskFiles) return "the disk is full: it holds 127 files, the most its index has room for";
  // Rounds up to whole sectors: 600 bytes take 3. The descriptor needs one more, hence the + 1 in
  // the test below.
  size_t sectors = (data.size() + kSector - 1) / kSector;
  if (sectors + 1 > free_count())
    return "the disk is full: " + name + " needs " + std::to_string(sectors + 1) + " sectors, " +
           std::to_string(free_count()) + " are free";

  // Work on a copy, so that a chain too fragmented to describe leaves
  // the disk as it was.
  DiskImage next = *this;
  // Descriptors take the lowest free sector from 2 up, while data looks from 34 up first. Data
  // goes into the low sectors only when nothing above is free.
  unsigned fdr = unsigned(next.free_sector(2));
  next.mark(fdr);
  Bytes& img = next.image_;
  std::fill(img.begin() + long(at(fdr)), img.begin() + long(at(fdr + 1)), 0);
  put_text(img, at(fdr), padded_name(name));
  img[at(fdr) + 12] = kFlagProgram;
  put_be16(img, at(fdr) + 14, uint16_t(sectors));
  // Bytes used in the last sector, with 0 meaning a full one: 600 bytes store 88, 512 bytes store
  // 0. read_disk uses this to cut the data to length.
  img[at(fdr) + 16] = uint8_t(data.size() % kSector);

  size_t entries = 0;
  for (size_t done = 0; done < sectors;) {
    int s = next.free_sector(kFirstDataSector);
    if (s < 0) s = next.free_sector(2);
    // The run grows while the next sector is free and data remains. Marking each sector at once
    // makes the next free_sector call look beyond this run.
    unsigned start = unsigned(s), run = 0;
    while (done + run < sectors && !next.used(start + run)) next.mark(start + run++);
    for (size_t i = 0; i < run; ++i) {
      // The last sector may be filled in part: for 600 bytes its data starts at 512 and n is 88,
      // and the zero fill covers the other 168 bytes.
      size_t from = (done + i) * kSector, n = std::min(kSector, data.size() - from);
      std::fill(img.begin() + long(at(start + unsigned(i))), img.begin() + long(at(start + unsigned(i) + 1)), 0);
      std::copy(data.begin() + long(from), data.begin() + long(from + n), img.begin() + long(at(start + unsigned(i))));
    }
    done += run;
    // The run has already been marked and copied by now, but only in next, which this return
    // discards.
    if (entries == kChainEntries) return "the disk is too fragmented to hold " + name;
    unsigned last = unsigned(done - 1);
    size_t e = at(fdr) + kChain + 3 * entries++;
    // Packs the entry the way read_disk and remove_file unpack it: start >123 and last >045 become
    // the bytes 23 51 04.
    img[e] = uint8_t(start & 0xFF);
    img[e + 1] = uint8_t((start >> 8) | ((last & 0xF) << 4));
    img[e + 2] = uint8_t(last >> 4);
  }
  fdrs.push_back(uint16_t(fdr));
  next.write_index(fdrs);
  *this = std::move(next);
  return "";
}

std::string read_disk(const Bytes& image, DiskListing& out) {
  // Files are added to out as they are read, so after an error it may hold part of a listing;
  // check the returned string first.
  out = DiskListing{};
  // Two whole sectors must exist, as the fixed offsets in sectors 0 and 1 are read without further
  // tests.
  if (image.size() < 2 * kSector || image.size() % kSector) return "not a disk image: its size is not a whole number of sectors";
  if (text_at(image, 13, 3) != "DSK") return "not a disk image: sector 0 lacks the DSK mark";
  unsigned total = be16(image, 10);
  unsigned have = unsigned(image.size() / kSector);
  if (total < 2 || total > have) return "the disk image's sector count (" + std::to_string(total) + ") does not match its size";
  out.name = trimmed(text_at(image, 0, kMaxNameLength));
  out.total = total;
  // The bitmap has 200 bytes, enough for 1,600 sectors; sectors beyond that are not counted as
  // free.
  for (unsigned s = 0; s < total && kBitmap + s / 8 < kBitmapEnd; ++s)
    out.free += !((image[kBitmap + s / 8] >> (s % 8)) & 1);
  for (size_t i = 0; i < kSector; i += 2) {
    unsigned fdr = be16(image, kSector + i);
    if (fdr == 0) break;
    if (fdr >= total) return "the index names sector " + std::to_string(fdr) + ", past the end of the disk";
    size_t f = at(fdr);
    DiskFile file;
    file.name = trimmed(text_at(image, f, kMaxNameLength));
    file.flags = image[f + 12];
    file.records_per_sector = image[f + 13];
    file.sectors = be16(image, f + 14);
    file.record_length = image[f + 17];
    uint8_t eof = image[f + 16];
    // Gather the data through the chain, at most the sectors allocated.
    unsigned next_offset = 0;
    for (size_t e = f + kChain; e + 3 <= f + kSector && next_offset < file.sectors; e += 3) {
      unsigned start = image[e] | (image[e + 1] & 0x0F) << 8;
      unsigned last = (image[e + 1] >> 4) | image[e + 2] << 4;
      // An all-zero entry ends the chain. If sectors are still owed, the coverage test after the
      // loop reports it.
      if (start == 0 && last == 0 && image[e + 1] == 0) break;
      // Each entry must reach further into the file than the one before, so a run has at least one
      // sector and the data cannot outgrow the file's sector count. With next_offset 3 and last 7,
      // the run is 5 sectors.
      if (last < next_offset || last >= file.sectors) return "the chain of " + file.name + " is broken";
      unsigned run = last - next_offset + 1;
      if (start + run > total) return "the chain of " + file.name + " runs past the end of the disk";
      file.data.insert(file.data.end(), image.begin() + long(at(start)), image.begin() + long(at(start + run)));
      next_offset = last + 1;
    }
    if (next_offset != file.sectors) return "the chain of " + file.name + " does not cover its " + std::to_string(file.sectors) + " sectors";
    // Three sectors with eof 88 shrink from 768 to 600 bytes. An eof of 0 means the last sector is
    // full, and files of other types keep whole sectors.
    if ((file.flags & kFlagProgram) && file.sectors > 0 && eof != 0) file.data.resize(file.data.size() - kSector + eof);
    out.files.push_back(std::move(file));
  }
  return "";
}

namespace {

std::string type_of(const DiskFile& f) {
  if (f.flags & kFlagProgram) return "PROGRAM";
  std::string t = (f.flags & kFlagInternal) ? "INT/" : "DIS/";
  t += (f.flags & kFlagVariable) ? "VAR " : "FIX ";
  return t + std::to_string(f.record_length);
}

}  // namespace

std::string format_listing(const DiskListing& disk) {
  char line[128];
  std::snprintf(line, sizeof line, "disk %s: %u sectors, %u free, %zu files\n", disk.name.c_str(), disk.total,
                disk.free, disk.files.size());
  std::string out = line;
  for (const DiskFile& f : disk.files) {
    // The sector count shown includes the descriptor, hence the + 1.
    std::snprintf(line, sizeof line, "%-10s  %-10s %4u sectors %6zu bytes%s\n", f.name.c_str(), type_of(f).c_str(),
                  unsigned(f.sectors) + 1, f.data.size(), (f.flags & kFlagProtected) ? "  protected" : "");
    out += line;
  }
  return out;
}

}  // namespace mz7::files

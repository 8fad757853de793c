/*
 * Writes a group of files in two phases and reads single files under a size limit. write_all fills
 * one replacement object per file, closes each stream, and commits them only when the whole group
 * was written; after an error it calls abandon on the objects it holds.
 */
#include "output.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "fileio/replace.h"

namespace mz7::files {

std::string write_all(const std::vector<OutputFile>& files) {
  // Every file goes to its temporary first; only when all are written in
  // full are they moved over their names.
  std::vector<std::unique_ptr<fileio::Replacement>> reps;
  std::string err;
  for (const OutputFile& f : files) {
    struct stat st;
    if (::stat(f.path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      err = "cannot write " + f.path + ": it is a directory";
      break;
    }
    reps.push_back(std::make_unique<fileio::Replacement>());
    FILE* out = reps.back()->open(f.path);
    if (!out) {
      err = "cannot write " + f.path + ": " + std::strerror(errno);
      // Drops the replacement that failed to open, so the clean-up below deals only with opened
      // ones.
      reps.pop_back();
      break;
    }
    bool ok = f.bytes.empty() || std::fwrite(f.bytes.data(), 1, f.bytes.size(), out) == f.bytes.size();
    // fclose may change errno, so the reason for a failed write is saved first. Closing flushes
    // buffered data, so its failure counts as a write failure too.
    int saved = errno;
    if (std::fclose(out) != 0 && ok) ok = false, saved = errno;
    if (!ok) {
      err = "cannot write " + f.path + ": " + std::strerror(saved);
      break;
    }
  }
  // Without an error there is one replacement per file in the same order, so index i fits both
  // lists.
  for (size_t i = 0; err.empty() && i < reps.size(); ++i)
    if (!reps[i]->commit()) err = "cannot write " + files[i].path + ": " + std::strerror(errno);
  if (!err.empty())
    for (auto& r : reps) r->abandon(false);
  return err;
}

std::string read_whole(const std::string& path, size_t limit, Bytes& out) {
  out.clear();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "cannot read " + path + ": " + std::strerror(errno);
  struct stat st;
  // Opening a directory for reading can succeed on POSIX systems, so it is recognised here.
  if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    return "cannot read " + path + ": it is a directory";
  }
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    // Tested before appending, so out never grows past limit; a file of exactly limit bytes
    // passes.
    if (out.size() + n > limit) {
      std::fclose(f);
      return path + " is too large (more than " + std::to_string(limit) + " bytes)";
    }
    out.insert(out.end(), buf, buf + n);
  }
  // fread returns 0 both at the end and on an error; only ferror tells them apart.
  bool bad = std::ferror(f);
  std::fclose(f);
  return bad ? "cannot read " + path + ": read error" : "";
}

}  // namespace mz7::files

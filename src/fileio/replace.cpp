// Write-then-rename outputs and same-file checks.
#include "fileio/replace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;

namespace mz7::fileio {

namespace {

constexpr int MAX_LINK_HOPS = 40;      // as the kernel's own limit on a path
constexpr int TEMPORARY_ATTEMPTS = 100;

FileKey key_from(const struct stat& sb) { return FileKey{sb.st_dev, sb.st_ino}; }

// The absolute form of a name with the links of its existing part resolved,
// for comparing names of files that do not exist yet.
std::string absolute_form(const std::string& name) {
  // One error code serves both calls, and a failure reported by the second gives the name back
  // unchanged, so the comparison falls back on the text as given.
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(name, ec), ec);
  return ec ? name : p.lexically_normal().string();
}

std::string folder_of(const std::string& name) {
  size_t slash = name.find_last_of('/');
  // The result can be joined with "/" and a file name: "x.bin" gives ".", "/x.bin" gives "/" and
  // "out/x.bin" gives "out".
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : name.substr(0, slash);
}

std::string base_of(const std::string& name) {
  size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

std::optional<FileKey> key_of(const std::string& name) {
  struct stat sb;
  if (stat(name.c_str(), &sb) != 0) return std::nullopt;
  return key_from(sb);
}

std::optional<FileKey> key_of(FILE* f) {
  struct stat sb;
  int fd = f ? fileno(f) : -1;
  if (fd < 0 || fstat(fd, &sb) != 0) return std::nullopt;
  return key_from(sb);
}

bool same_file(const std::string& a, const std::string& b) {
  auto ka = key_of(a), kb = key_of(b);
  if (ka && kb) return *ka == *kb;
  // A name that exists and one that does not cannot lead to the same file.
  if (ka || kb) return false;
  // Links are followed first because a link whose target is missing counts as not existing here;
  // it then compares equal to the name it points to.
  return absolute_form(resolve_links(a)) == absolute_form(resolve_links(b));
}

std::string find_clash(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs) {
  for (size_t i = 0; i < outputs.size(); ++i) {
    const NamedFile& out = outputs[i];
    if (out.name.empty() || out.name == "-") continue;
    for (const NamedFile& in : inputs)
      if (in.name != "-" && same_file(out.name, in.name))
        return out.role + " file '" + out.name + "' is the " + in.role + " file '" + in.name + "'";
    // Looking only at earlier outputs tests each pair once: with three, output 1 against 0, then 2
    // against 0 and 1.
    for (size_t j = 0; j < i; ++j)
      if (!outputs[j].name.empty() && outputs[j].name != "-" && same_file(out.name, outputs[j].name))
        return out.role + " file '" + out.name + "' is also the " + outputs[j].role + " file";
  }
  return "";
}

std::string resolve_links(const std::string& name) {
  std::string cur = name;
  // The bound ends a circle of links; the name reached by then is returned.
  for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(cur, ec))) return cur;
    fs::path to = fs::read_symlink(cur, ec);
    if (ec) return cur;
    // A relative link counts from the folder holding it: "out/a" pointing to "b" leads to "out/b".
    cur = to.is_absolute() ? to.string() : (fs::path(folder_of(cur)) / to).string();
  }
  return cur;
}

// After commit() or abandon() temp_ is empty, so only an output left unfinished is removed here.
Replacement::~Replacement() {
  if (!temp_.empty()) do_remove(temp_.c_str());
}

int Replacement::do_remove(const char* name) const {
  return ops_.remove ? ops_.remove(name) : ::unlink(name);
}

FILE* Replacement::open(const std::string& name) {
  target_ = resolve_links(name);
  struct stat sb;
  bool exists = stat(target_.c_str(), &sb) == 0;
  direct_ = exists && !S_ISREG(sb.st_mode);
  if (direct_) return ops_.open ? ops_.open(name.c_str(), "w") : fopen(name.c_str(), "w");
  had_mode_ = exists;
  // The mask keeps the permission, set-id and sticky bits and drops the file type.
  mode_ = exists ? (sb.st_mode & 07777) : 0;
  return open_temporary();
}

// A new file in the target's folder, created exclusively so that no other
// file is ever opened under a chosen name.
FILE* Replacement::open_temporary() {
  std::random_device rd;
  // The temporary shares the target's folder because a rename cannot cross file systems. For
  // "out/x.bin" a name looks like "out/.x.bin.0012ab34.tmp".
  std::string prefix = folder_of(target_) + "/." + base_of(target_) + ".";
  for (int attempt = 0; attempt < TEMPORARY_ATTEMPTS; ++attempt) {
    char suffix[24];
    snprintf(suffix, sizeof suffix, "%08x.tmp", static_cast<unsigned>(rd()));
    std::string name = prefix + suffix;
    // Cleared so that an EEXIST left from an earlier call is not taken for a name collision; only
    // a collision leads to another try.
    errno = 0;
    FILE* f = ops_.open ? ops_.open(name.c_str(), "wx") : fopen(name.c_str(), "wx");
    if (!f) {
      if (errno == EEXIST) continue;
      return nullptr;
    }
    // Recorded only once the file is created, so that cleanup never removes a file that was
    // already there.
    temp_ = name;
    if (had_mode_ && fileno(f) >= 0) (void)fchmod(fileno(f), mode_);
    return f;
  }
  errno = EEXIST;
  return nullptr;
}

bool Replacement::commit() {
  if (direct_ || temp_.empty()) return true;
  int rc = ops_.rename ? ops_.rename(temp_.c_str(), target_.c_str())
                       : ::rename(temp_.c_str(), target_.c_str());
  if (rc != 0) {
    // Removing the temporary may change errno, and the caller needs the reason the rename failed.
    int err = errno;
    do_remove(temp_.c_str());
    temp_.clear();
    errno = err;
    return false;
  }
  temp_.clear();
  return true;
}

void Replacement::abandon(bool remove_target) {
  if (direct_) return;
  if (!temp_.empty()) do_remove(temp_.c_str());
  temp_.clear();
  // target_ is the end of the link chain, so a symbolic link itself stays in place.
  if (remove_target) do_remove(target_.c_str());
}

bool write_whole(const std::string& name, const std::string& text, std::string& why, FileOps ops) {
  Replacement out(std::move(ops));
  errno = 0;
  FILE* f = out.open(name);
  if (!f) {
    why = errno ? strerror(errno) : "cannot be created";
    return false;
  }
  errno = 0;
  bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
  // The flush comes first in the condition so that it runs even after a short write; buffered text
  // may fail only here.
  ok = fflush(f) == 0 && ok && !ferror(f);
  int err = errno;
  ok = fclose(f) == 0 && ok;
  if (!ok) {
    // The error saved before closing comes first, then the one from fclose, then EIO when neither
    // left a number.
    why = strerror(err ? err : errno ? errno : EIO);
    out.abandon(false);
    return false;
  }
  if (!out.commit()) {
    why = strerror(errno);
    return false;
  }
  return true;
}

}  // namespace mz7::fileio

// Output files that are never left half-written. A regular file (or one
// that does not exist yet) is written to a new temporary file in the same
// folder and renamed over the name only when the whole text is in it; a
// device, a FIFO or standard output is written directly, since nothing can
// be renamed over those. Also: telling whether two names are the same file,
// so that a tool refuses an output that would overwrite one of its inputs.
#pragma once
#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mz7::fileio {

// The file operations an output goes through; each left empty uses the
// C library's. Tests put in-memory files or failing writes behind them.
struct FileOps {
  std::function<FILE*(const char* name, const char* mode)> open;
  std::function<int(const char* from, const char* to)> rename;
  std::function<int(const char* name)> remove;
};

// What identifies a file on this host: its device and inode.
struct FileKey {
  dev_t dev = 0;
  ino_t ino = 0;
  bool operator==(const FileKey&) const = default;
};
std::optional<FileKey> key_of(const std::string& name);  // follows links
std::optional<FileKey> key_of(FILE* f);                  // none for a memory stream

// Whether two names denote one file: the same device and inode when both
// exist (so links and "./" spellings are caught), else the same absolute
// name with every existing link resolved.
bool same_file(const std::string& a, const std::string& b);

// A file named on a command line, with what it is for ("input", "image").
struct NamedFile {
  std::string role;
  std::string name;
};
// The first output that names an input or an earlier output, as a message
// naming both ("-" is never a clash); empty when there is none.
std::string find_clash(const std::vector<NamedFile>& inputs, const std::vector<NamedFile>& outputs);

// The name a write to `name` lands on: the file at the end of its chain of
// symbolic links (the name itself when it is no link).
std::string resolve_links(const std::string& name);

class Replacement {
 public:
  explicit Replacement(FileOps ops = {}) : ops_(std::move(ops)) {}
  ~Replacement();
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  // Opens the stream that the text of `name` is written to: a temporary
  // file beside the file a regular or new name leads to (it gets the mode
  // of the file it replaces), the name itself for anything else. nullptr
  // with errno set when that fails. The caller writes and closes the stream.
  FILE* open(const std::string& name);

  bool direct() const { return direct_; }
  const std::string& target() const { return target_; }
  const std::string& temporary() const { return temp_; }

  // After the stream is closed: moves the temporary over the target.
  // false with errno set when the rename fails (the temporary is removed).
  bool commit();
  // After the stream is closed: removes the temporary; with
  // remove_target, also the file the name led to, so that no stale output
  // is mistaken for a finished one.
  void abandon(bool remove_target);

 private:
  FILE* open_temporary();
  int do_remove(const char* name) const;

  FileOps ops_;
  std::string target_, temp_;
  bool direct_ = false;
  bool had_mode_ = false;
  mode_t mode_ = 0;
};

// Writes `text` as the whole content of `name` through a Replacement;
// false with `why` set to the system's reason on failure, when nothing
// under the name has changed (for a regular file).
bool write_whole(const std::string& name, const std::string& text, std::string& why, FileOps ops = {});

}  // namespace mz7::fileio

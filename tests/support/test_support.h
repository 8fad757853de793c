// What the tests of every part share: reading and writing whole files,
// scratch folders, running a program or a shell command with its standard
// streams captured, and files that live in memory.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mz7test {

namespace fs = std::filesystem;

// The whole content of a file; empty (or nullopt) when it cannot be read.
std::string read_file(const fs::path& path);
std::optional<std::string> read_file_if(const fs::path& path);
// Writes a file whole, making its folder first.
void write_file(const fs::path& path, const std::string& text);
bool file_exists(const std::string& path);

// A word the shell takes as it is.
std::string sh_quote(const std::string& s);

// A fresh empty file in the temporary folder; its name is returned.
std::string temp_file(const char* tag);

// A new empty folder under the temporary folder, removed with its content
// when the object goes, unless keep() was called (to look at a failure).
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& tag);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }
  void keep() { keep_ = true; }

 private:
  fs::path path_;
  bool keep_ = false;
};

// How a child process ended and what it wrote.
struct Outcome {
  int status = -1;  // exit status, or -1 when the child did not exit normally
  std::string out, err;
};

// Runs args[0] with the arguments, standard input from the file `input`,
// in the folder `cwd` when it is not empty. stdout_to, when not empty, is
// where standard output goes instead of being kept (a device such as
// /dev/full; "-" closes it).
Outcome run_command(const std::vector<std::string>& args, const std::string& input = "/dev/null",
                    const std::string& cwd = "", const std::string& stdout_to = "");

struct ShellRun {
  std::string input;      // the text on standard input
  std::string cwd;        // the folder to run in, when not empty
  std::string stdout_to;  // instead of capturing standard output: "/dev/full", "&-", a file
};
// Runs a shell command line (its words quoted by the caller).
Outcome run_shell(const std::string& command, const ShellRun& how = {});

// A file in memory, opened as a C stream: reads give `data` from the start,
// writes append to it. With a room, a write that would go past it fails
// with ENOSPC (as a full disk does); fail_writes makes every write fail.
struct MemoryFile {
  std::string data;
  size_t room = static_cast<size_t>(-1);
  bool fail_writes = false;
  bool closed = false;
  int writes = 0;  // writes that went through
  FILE* f = nullptr;  // the stream opened last

  // A new stream on the file; it stays the file's to read after a close.
  FILE* open(const char* mode);
  // The text written so far (what the stream still buffers included).
  std::string text() {
    if (!closed && f) fflush(f);
    return data;
  }

 private:
  size_t pos_ = 0;
  static ssize_t read_fn(void* cookie, char* buf, size_t size);
  static ssize_t write_fn(void* cookie, const char* buf, size_t size);
  static int close_fn(void* cookie);
};

// Files by name, all in memory: an opener for the compiler (or any code
// that takes one). A name opened for writing starts empty; opened for
// reading, it shows what was written so far; an unknown name fails.
class MemoryFiles {
 public:
  MemoryFile& operator[](const std::string& name) { return *slot(name); }
  bool has(const std::string& name) const { return files_.count(name) > 0; }
  FILE* open(const char* name, const char* mode);
  std::function<FILE*(const char*, const char*)> opener() {
    return [this](const char* n, const char* m) { return open(n, m); };
  }
  // As the C library's: 0, or -1 when there is no such file.
  int rename(const char* from, const char* to);
  int remove(const char* name);
  std::vector<std::string> names() const;
  size_t room_for_new = static_cast<size_t>(-1);  // the room of a file opened for writing

 private:
  MemoryFile* slot(const std::string& name);
  std::map<std::string, std::unique_ptr<MemoryFile>> files_;
};

}  // namespace mz7test

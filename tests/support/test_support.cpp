// The shared test helpers.
#include "test_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

// POSIX leaves this declaration to the program; run_command passes it on so that the child gets
// the same environment.
extern char** environ;

namespace mz7test {

// An empty file gives an empty string, not nullopt, so a caller can tell it from one that would
// not open.
std::optional<std::string> read_file_if(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string read_file(const fs::path& path) { return read_file_if(path).value_or(""); }

void write_file(const fs::path& path, const std::string& text) {
  // A bare file name has no folder to make.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the text is on file when the
  // function returns.
  std::ofstream(path, std::ios::binary) << text;
}

bool file_exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Inside single quotes only the quote itself is special: it closes the word, adds an escaped quote
// and reopens, so it's becomes 'it'\''s'.
std::string sh_quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// mkstemp fills in the X's in place, hence the writable copy with its terminator. The file stays
// until the caller removes it.
std::string temp_file(const char* tag) {
  std::string name = (fs::temp_directory_path() / (std::string("mz7test-") + tag + "-XXXXXX")).string();
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back('\0');
  int fd = mkstemp(buf.data());
  if (fd >= 0) close(fd);
  return buf.data();
}

ScratchDir::ScratchDir(const std::string& tag) {
  std::string name = (fs::temp_directory_path() / ("mz7test-" + tag + "-XXXXXX")).string();
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back('\0');
  path_ = mkdtemp(buf.data()) ? fs::path(buf.data()) : fs::path(name);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The overload with ec reports a failed removal there instead of throwing from a destructor.
  if (!keep_) fs::remove_all(path_, ec);
}

// The child writes to files rather than pipes, so it cannot block on a full pipe while waitpid
// waits. args[0] must be a path, since posix_spawn does not search PATH.
Outcome run_command(const std::vector<std::string>& args, const std::string& input, const std::string& cwd,
                    const std::string& stdout_to) {
  Outcome o;
  ScratchDir io("io");
  std::string out_name = (io / "stdout").string(), err_name = (io / "stderr").string();
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, input.c_str(), O_RDONLY, 0);
  // In the first two cases out_name is never created, and o.out ends up empty. A stdout_to target
  // must already exist: it is opened without O_CREAT.
  if (stdout_to == "-")
    posix_spawn_file_actions_addclose(&fa, 1);
  else if (!stdout_to.empty())
    posix_spawn_file_actions_addopen(&fa, 1, stdout_to.c_str(), O_WRONLY | O_TRUNC, 0);
  else
    posix_spawn_file_actions_addopen(&fa, 1, out_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&fa, 2, err_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Added last, so relative names in input and stdout_to are opened from the caller's folder.
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // A failed start or an end by signal leaves status at -1.
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) == 0) {
    int ws = 0;
    if (waitpid(pid, &ws, 0) == pid && WIFEXITED(ws)) o.status = WEXITSTATUS(ws);
  }
  posix_spawn_file_actions_destroy(&fa);
  o.out = read_file(out_name);
  o.err = read_file(err_name);
  return o;
}

// The redirections are appended to the text, so in a pipeline or list they bind to the last
// command. If cd fails, the command does not run.
Outcome run_shell(const std::string& command, const ShellRun& how) {
  Outcome o;
  ScratchDir io("io");
  write_file(io / "stdin", how.input);
  std::string cmd = how.cwd.empty() ? "" : "cd " + sh_quote(how.cwd) + " && ";
  cmd += command + " <" + sh_quote((io / "stdin").string());
  // stdout_to goes in unquoted so that "&-" makes >&-, which closes the stream.
  cmd += " >" + (how.stdout_to.empty() ? sh_quote((io / "stdout").string()) : how.stdout_to);
  cmd += " 2>" + sh_quote((io / "stderr").string());
  int w = std::system(cmd.c_str());
  if (w != -1 && WIFEXITED(w)) o.status = WEXITSTATUS(w);
  if (how.stdout_to.empty()) o.out = read_file(io / "stdout");
  o.err = read_file(io / "stderr");
  return o;
}

ssize_t MemoryFile::read_fn(void* cookie, char* buf, size_t size) {
  auto* f = static_cast<MemoryFile*>(cookie);
  // The inner min keeps the subtraction from wrapping if data has become shorter than pos_; 0
  // bytes means end of file.
  size_t n = std::min(size, f->data.size() - std::min(f->pos_, f->data.size()));
  memcpy(buf, f->data.data() + f->pos_, n);
  f->pos_ += n;
  return static_cast<ssize_t>(n);
}

ssize_t MemoryFile::write_fn(void* cookie, const char* buf, size_t size) {
  auto* f = static_cast<MemoryFile*>(cookie);
  // A failure is 0 bytes written: a negative count throws the C library's
  // buffer bookkeeping off.
  if (f->fail_writes) return 0;
  // All or nothing: with room 10 and 8 bytes held, a write of 3 fails and adds none.
  if (size > f->room - std::min(f->room, f->data.size())) {
    errno = ENOSPC;
    return 0;
  }
  f->data.append(buf, size);
  f->writes++;
  return static_cast<ssize_t>(size);
}

int MemoryFile::close_fn(void* cookie) {
  static_cast<MemoryFile*>(cookie)->closed = true;
  return 0;
}

// The stream keeps this object's address, so the object must outlive it and stay in place.
FILE* MemoryFile::open(const char* mode) {
  cookie_io_functions_t io{};
  io.read = read_fn;
  io.write = write_fn;
  io.close = close_fn;
  pos_ = 0;
  closed = false;
  f = fopencookie(this, mode, io);
  // Without a buffer the failure shows at the write itself, not at a later flush.
  if (f && fail_writes) setvbuf(f, nullptr, _IONBF, 0);
  return f;
}

MemoryFile* MemoryFiles::slot(const std::string& name) {
  auto& p = files_[name];
  if (!p) p = std::make_unique<MemoryFile>();
  return p.get();
}

// Only the pointer moves, so open streams stay valid; a file already named `to` is destroyed.
int MemoryFiles::rename(const char* from, const char* to) {
  auto it = files_.find(from);
  if (it == files_.end()) return -1;
  std::unique_ptr<MemoryFile> f = std::move(it->second);
  files_.erase(it);
  files_[to] = std::move(f);
  return 0;
}

int MemoryFiles::remove(const char* name) { return files_.erase(name) ? 0 : -1; }

std::vector<std::string> MemoryFiles::names() const {
  std::vector<std::string> all;
  for (const auto& entry : files_) all.push_back(entry.first);
  return all;
}

// Any mode not starting with r empties the file and resets its room, but fail_writes set
// beforehand stays in force.
FILE* MemoryFiles::open(const char* name, const char* mode) {
  if (mode[0] == 'r') return has(name) ? slot(name)->open(mode) : nullptr;
  MemoryFile* f = slot(name);
  f->data.clear();
  f->writes = 0;
  f->room = room_for_new;
  return f->open(mode);
}

}  // namespace mz7test

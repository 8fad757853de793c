// Runs a command as a child process with its standard input taken from a
// file and its standard output and error captured, for the tests that
// drive the mz7run binary.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace mz7test {

struct Outcome {
  int status = -1;  // exit status, or -1 when the child did not exit normally
  std::string out, err;
};

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline bool file_exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// A fresh empty file in the temporary directory; its name is returned.
inline std::string temp_file(const char* tag) {
  std::string name = std::string("/tmp/mz7test-") + tag + "-XXXXXX";
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back('\0');
  int fd = mkstemp(buf.data());
  if (fd >= 0) close(fd);
  return buf.data();
}

// Runs argv[0] with the arguments; input names the file for standard
// input ("/dev/null" for none). cwd, when not empty, is the child's
// working directory. stdout_to, when not empty, is where standard output
// goes instead of being kept (a device such as /dev/full; "-" closes it).
inline Outcome run_command(const std::vector<std::string>& args, const std::string& input,
                           const std::string& cwd = "", const std::string& stdout_to = "") {
  Outcome o;
  std::string out_name = temp_file("out"), err_name = temp_file("err");
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, input.c_str(), O_RDONLY, 0);
  if (stdout_to == "-")
    posix_spawn_file_actions_addclose(&fa, 1);
  else
    posix_spawn_file_actions_addopen(&fa, 1, stdout_to.empty() ? out_name.c_str() : stdout_to.c_str(),
                                     O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&fa, 2, err_name.c_str(), O_WRONLY | O_TRUNC, 0);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) == 0) {
    int ws = 0;
    if (waitpid(pid, &ws, 0) == pid && WIFEXITED(ws)) o.status = WEXITSTATUS(ws);
  }
  posix_spawn_file_actions_destroy(&fa);
  o.out = read_file(out_name);
  o.err = read_file(err_name);
  unlink(out_name.c_str());
  unlink(err_name.c_str());
  return o;
}

}  // namespace mz7test

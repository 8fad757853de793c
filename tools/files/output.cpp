#include "output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace mz7::files {

namespace {

std::string reason() { return std::strerror(errno); }

// Writes bytes to a new temporary file beside path; its name in tmp.
std::string write_temp(const std::string& path, const Bytes& bytes, std::string& tmp) {
  std::string pattern = path + ".XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = mkstemp(name.data());
  if (fd < 0) return "cannot write " + path + ": " + reason();
  tmp = name.data();
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::string r = reason();
      ::close(fd);
      return "cannot write " + path + ": " + r;
    }
    done += size_t(n);
  }
  // mkstemp makes the file private; an output gets the usual permissions.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  if (::close(fd) != 0) return "cannot write " + path + ": " + reason();
  return "";
}

}  // namespace

std::string write_all(const std::vector<OutputFile>& files) {
  std::vector<std::string> temps;
  std::string err;
  for (const OutputFile& f : files) {
    struct stat st;
    if (::stat(f.path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      err = "cannot write " + f.path + ": it is a directory";
      break;
    }
    std::string tmp;
    err = write_temp(f.path, f.bytes, tmp);
    if (!tmp.empty()) temps.push_back(tmp);
    if (!err.empty()) break;
  }
  for (size_t i = 0; err.empty() && i < files.size(); ++i)
    if (std::rename(temps[i].c_str(), files[i].path.c_str()) != 0) err = "cannot write " + files[i].path + ": " + reason();
    else temps[i].clear();
  for (const std::string& t : temps)
    if (!t.empty()) std::remove(t.c_str());
  return err;
}

std::string read_whole(const std::string& path, size_t limit, Bytes& out) {
  out.clear();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "cannot read " + path + ": " + reason();
  struct stat st;
  if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    return "cannot read " + path + ": it is a directory";
  }
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
    if (out.size() + n > limit) {
      std::fclose(f);
      return path + " is too large (more than " + std::to_string(limit) + " bytes)";
    }
    out.insert(out.end(), buf, buf + n);
  }
  bool bad = std::ferror(f);
  std::fclose(f);
  return bad ? "cannot read " + path + ": read error" : "";
}

}  // namespace mz7::files

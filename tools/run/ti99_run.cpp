/*
 * Turns a linked image into TI-99/4A files on the host, runs it in the simulated machine, or both,
 * and supplies the embedded library to the compile and to a directory. run_ti99 builds the
 * requested files in memory, checks their paths against the source and only then writes them. The
 * run makes E/A 5 files of its own, which reach the simulator's command through a reader over
 * memory. Error texts from these steps end in fail, which prints them and gives status 1.
 */
#include "ti99_run.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "fileio/replace.h"
#include "files/ea5.h"
#include "files/ea5_source.h"
#include "files/output.h"
#include "files/request.h"
#include "runtime.h"
#include "sim/ti99/command.h"

namespace mz7::run {

namespace {

constexpr int STATUS_BUILD_ERROR = 1;

// The name of mz7run's own E/A 5 files in memory; they never reach a disk.
const char* const RUN_FILE = "PROG";

int fail(const std::string& message) {
  std::fprintf(stderr, "mz7run: %s\n", message.c_str());
  return STATUS_BUILD_ERROR;
}

// An output that names the source would destroy it.
std::string input_clash(const std::string& source, const std::vector<files::OutputFile>& out) {
  std::vector<fileio::NamedFile> outputs;
  for (const files::OutputFile& f : out) outputs.push_back({"output", f.path});
  return fileio::find_clash({{"input", source}}, outputs);
}

}  // namespace

const char* const TI99_INCLUDE_DIR = "/mz7run-ti99-library";

FileOpener ti99_include_opener() {
  return [](const char* name, const char* mode) -> FILE* {
    if (FILE* f = std::fopen(name, mode)) return f;
    // The search below may change errno, so fopen's reason is put back for the caller when no
    // library file matches either.
    int saved = errno;
    RuntimeLibrary lib = runtime_library(Target::Ti99);
    // Only a read of an include file by its full path matches. The cast is harmless because
    // fmemopen's "r" stream does not write to the text.
    for (int i = 0; i < lib.count; ++i)
      if (!is_module(lib.modules[i].name) && mode[0] == 'r' &&
          std::string(TI99_INCLUDE_DIR) + "/" + lib.modules[i].name == name)
        return fmemopen(const_cast<char*>(lib.modules[i].text), std::strlen(lib.modules[i].text), "r");
    errno = saved;
    return nullptr;
  };
}

int run_ti99(const RunArgs& a, const Image& image) {
  if (a.ti99.any()) {
    std::vector<files::OutputFile> out;
    std::string err = files::build_ti99_files(image, a.ti99, files::program_name(a.source == "-" ? "STDIN" : a.source), out);
    // Each step runs only while err is empty, so after a failed build or a clash write_all is not
    // called.
    if (err.empty()) err = input_clash(a.source, out);
    if (err.empty()) err = files::write_all(out);
    if (!err.empty()) return fail(err);
    if (!a.run_too) return 0;
  }
  std::vector<files::NamedFile> ea5;
  std::string err = files::make_ea5(image, RUN_FILE, ea5);
  if (!err.empty()) return fail(err);
  std::map<std::string, std::string> held;
  for (const files::NamedFile& f : ea5) held[f.name] = std::string(f.bytes.begin(), f.bytes.end());

  sim::ti99::RunOptions r;
  r.prog = "mz7run";
  r.load = sim::ti99::LoadKind::Ea5;
  r.file = RUN_FILE;
  r.steps = a.max_steps;
  r.stats = a.stats;
  r.screen = true;
  r.screenshot = a.screenshot;
  return sim::ti99::run_command(r, stdin, stdout, stderr, files::memory_reader(std::move(held)));
}

int write_ti99_runtime(const std::string& dir) {
  std::error_code ec;
  // A directory that already exists leaves ec clear, so the library can be written into it again.
  std::filesystem::create_directories(dir, ec);
  if (ec) return fail("cannot create '" + dir + "': " + ec.message());
  RuntimeLibrary lib = runtime_library(Target::Ti99);
  std::vector<files::OutputFile> out;
  for (int i = 0; i < lib.count; ++i) {
    std::string text = lib.modules[i].text;
    out.push_back({dir + "/" + lib.modules[i].name, files::Bytes(text.begin(), text.end())});
  }
  std::string err = files::write_all(out);
  return err.empty() ? 0 : fail(err);
}

}  // namespace mz7::run

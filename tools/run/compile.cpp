// Runs the compiler in process with its output file captured in a string:
// the output is opened through the compiler's file-opening hook as a stream
// whose writes land in memory, and the hooks that would rename or remove
// it do nothing.
#include "compile.h"

#include <cstring>
#include <memory>

#include "driver/mz7.h"

namespace mz7::run {

namespace {

// The output name handed to the compiler; the opener recognises it.
const char* const OUTPUT_NAME = "mz7run-output.asm";

// A FILE* that appends everything written to it to a string.
struct Capture {
  std::string text;
  bool closed = false;
};

ssize_t capture_write(void* cookie, const char* buf, size_t size) {
  static_cast<Capture*>(cookie)->text.append(buf, size);
  return static_cast<ssize_t>(size);
}

int capture_close(void* cookie) {
  static_cast<Capture*>(cookie)->closed = true;
  return 0;
}

FILE* open_capture(Capture& cap) {
  cookie_io_functions_t fns{};
  fns.write = capture_write;
  fns.close = capture_close;
  return fopencookie(&cap, "w", fns);
}

}  // namespace

CompileResult compile_c(const std::vector<std::string>& args, FILE* in, FILE* err,
                        const FileOpener& open_input, const char* program) {
  CompileResult r;
  auto cap = std::make_unique<Capture>();
  FILE* out_stream = nullptr;
  FileOpener opener = [&](const char* name, const char* mode) -> FILE* {
    // The output name never reaches the file system: one capture, and
    // nothing for a second attempt.
    if (mode[0] == 'w') return out_stream ? nullptr : (out_stream = open_capture(*cap));
    FILE* f = open_input ? open_input(name, mode) : std::fopen(name, mode);
    if (f) r.files_read.push_back(name);
    return f;
  };
  FileMover nothing_moves;
  nothing_moves.rename = [](const char*, const char*) { return 0; };
  nothing_moves.remove = [](const char*) { return 0; };

  std::vector<std::string> full = {program, "-o", OUTPUT_NAME};
  full.insert(full.end(), args.begin(), args.end());
  std::vector<const char*> argv;
  for (const std::string& a : full) argv.push_back(a.c_str());
  argv.push_back(nullptr);

  Console con;
  con.in = in;
  con.out = stdout;
  con.err = err;
  r.status = main_entry(static_cast<int>(full.size()), argv.data(), con, opener, nothing_moves);
  if (out_stream && !cap->closed) std::fclose(out_stream);
  r.assembly = std::move(cap->text);
  return r;
}

}  // namespace mz7::run

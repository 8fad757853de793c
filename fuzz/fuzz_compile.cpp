// libFuzzer target: one whole compilation, in process, of arbitrary bytes.
// The first byte chooses how the compiler is run, the rest is the C source.
// Every file the compiler opens is served from memory, so a run touches no
// disk and is repeatable.
//
// Bits of the first byte, for a batch run:
//   0 -c   1 -a   2 -r   3 -p   4 -t          (the five options)
//   5 --keep-underscore   6 -v
//   7 clear: compile prog.c into prog.asm (the named files below)
// With bit 7 set:
//   bit 0 clear: a batch run (bits 1 to 6 as above) that reads the source
//     from standard input and writes the assembly to standard output ("-")
//   bit 0 set: the interactive run; the rest of the input is what the user
//     types: the five answers, the file names, then (when the input name is
//     empty) the source, with the answers to error pauses read in between.
//     Bits 1 to 6 make writes to the output file fail once it holds that
//     many times 64 bytes (0: never), as on a full disk
//
// Files served by the opener:
//   prog.c      the source (again on every open, so it can include itself)
//   inc.h       a small header with a define and a declaration
//   sub/lib.h   found through "-I sub" when included as "lib.h"
//   prog.asm    the output; writes are counted and dropped (in the
//               interactive run every name opened for writing is such a sink)
//
// Run without fuzzing, as a regression check, by naming input files:
//   fuzz_compile fuzz/corpus/* fuzz/regressions/*
// With MZ7_FUZZ_ECHO set in the environment, the console texts and the
// output are copied to standard error and the status is shown, to look at
// what one input does.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "driver/mz7.h"

namespace {

const char kSource[] = "prog.c";
const char kOutput[] = "prog.asm";

const char kIncH[] =
    "#define INCV 7\n"
    "int incvar;\n"
    "#ifdef INCV\n"
    "char incbuf[INCV];\n"
    "#endif\n";

const char kLibH[] =
    "extern int libfn();\n"
    "int libtab[] = {1, 2, 3};\n";

// An in-memory stream: reads from a copy of some bytes, or counts writes.
// Every stream that is still open after a run is closed by the harness.
struct MemStream {
  std::string data;
  size_t pos = 0;
  size_t fail_at = 0;  // a sink that fails past this many bytes; 0: never
  FILE* file = nullptr;
};

std::vector<MemStream*> g_open;
bool g_echo = false;

ssize_t mem_read(void* cookie, char* buf, size_t n) {
  auto* s = static_cast<MemStream*>(cookie);
  size_t left = s->data.size() - s->pos;
  if (n > left) n = left;
  memcpy(buf, s->data.data() + s->pos, n);
  s->pos += n;
  return static_cast<ssize_t>(n);
}

ssize_t mem_write(void* cookie, const char* buf, size_t n) {
  auto* s = static_cast<MemStream*>(cookie);
  if (s->fail_at && s->pos + n > s->fail_at) return -1;
  if (g_echo) fwrite(buf, 1, n, stderr);
  s->pos += n;
  return static_cast<ssize_t>(n);
}

int mem_close(void* cookie) {
  auto* s = static_cast<MemStream*>(cookie);
  for (size_t i = 0; i < g_open.size(); ++i)
    if (g_open[i] == s) {
      g_open.erase(g_open.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  delete s;
  return 0;
}

FILE* open_reader(const char* data, size_t size) {
  auto* s = new MemStream;
  s->data.assign(data, size);
  cookie_io_functions_t io = {mem_read, nullptr, nullptr, mem_close};
  s->file = fopencookie(s, "r", io);
  if (!s->file) {
    delete s;
    return nullptr;
  }
  g_open.push_back(s);
  return s->file;
}

FILE* open_sink(size_t fail_at = 0) {
  auto* s = new MemStream;
  s->fail_at = fail_at;
  cookie_io_functions_t io = {nullptr, mem_write, nullptr, mem_close};
  s->file = fopencookie(s, "w", io);
  if (!s->file) {
    delete s;
    return nullptr;
  }
  g_open.push_back(s);
  return s->file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_echo = getenv("MZ7_FUZZ_ECHO") != nullptr;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  unsigned flags = size > 0 ? data[0] : 0;
  const char* src = size > 0 ? reinterpret_cast<const char*>(data) + 1 : "";
  size_t src_size = size > 0 ? size - 1 : 0;
  bool use_stdio = flags & 0x80;
  bool interactive = use_stdio && (flags & 1);
  size_t fail_at = interactive ? ((flags >> 1) & 0x3F) * 64 : 0;

  std::vector<const char*> argv = {"mz7"};
  if (!interactive) {
    static const char* const kFlagArgs[] = {"-c", "-a", "-r", "-p",
                                            "-t", "--keep-underscore", "-v"};
    for (unsigned bit = 0; bit < 7; ++bit)
      if (flags & (1u << bit)) argv.push_back(kFlagArgs[bit]);
    // The flag byte is full: a source of odd length is also optimised, so
    // that half of the inputs go through the optimiser.
    if (src_size & 1) argv.push_back("-O");
    argv.push_back("-I");
    argv.push_back("sub");
    if (use_stdio) {
      argv.push_back("-");
    } else {
      argv.push_back("-o");
      argv.push_back(kOutput);
      argv.push_back(kSource);
    }
  }

  mz7::Console con;
  con.in = use_stdio ? open_reader(src, src_size) : open_reader("", 0);
  con.out = open_sink();
  con.err = open_sink();
  FILE* console[] = {con.in, con.out, con.err};

  mz7::FileOpener opener = [&](const char* name, const char* mode) -> FILE* {
    if (mode[0] == 'r') {
      if (strcmp(name, kSource) == 0) return open_reader(src, src_size);
      if (strcmp(name, "inc.h") == 0) return open_reader(kIncH, sizeof kIncH - 1);
      if (strcmp(name, "sub/lib.h") == 0) return open_reader(kLibH, sizeof kLibH - 1);
      return nullptr;
    }
    if (interactive) return open_sink(fail_at);
    return strcmp(name, kOutput) == 0 ? open_sink() : nullptr;
  };

  int status = mz7::main_entry(static_cast<int>(argv.size()), argv.data(), con, opener);
  if (g_echo) fprintf(stderr, "[status %d]\n", status);
  if (status < 0 || status > 2) __builtin_trap();

  // The console streams are the harness's own. Every file the compiler
  // opened must be closed by the time the run returns, also after an early
  // end.
  for (FILE* f : console) fclose(f);
  if (!g_open.empty()) __builtin_trap();
  return 0;
}

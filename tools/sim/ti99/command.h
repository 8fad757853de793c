// mz7-sim --machine ti99: loading, running with keys from a stream, and
// the screen at the end, as a library function the command calls.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "machine.h"

namespace mz7::sim::ti99 {

enum class LoadKind { Image, Ea5, Cartridge };

struct RunOptions {
  std::string prog = "mz7-sim";  // the name messages begin with
  LoadKind load = LoadKind::Image;
  std::string file;
  uint64_t steps = 200'000'000;
  bool stats = false, trace = false, screen = false;
  std::string screenshot;      // PNG path, or empty
  uint64_t screenshot_at = 0;  // frames; 0: at the end
};

// Exit statuses beside the program's own.
constexpr int status_usage = 2;
constexpr int status_not_exited = 125;

// Runs one program as the command does; messages go to err prefixed with
// the program's name. Returns the command's exit status.
int run_command(const RunOptions& o, std::FILE* keys, std::FILE* out, std::FILE* err,
                const FileReader& reader);

}  // namespace mz7::sim::ti99

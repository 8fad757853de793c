// A Host on C streams: the trap's bytes go through stdio's buffers. When
// input comes from a terminal, pending output is flushed before each read
// so that prompts show.
#pragma once

#include <cstdio>

#include "sim.h"

namespace mz7::sim {

class StdioHost : public Host {
 public:
  StdioHost(std::FILE* in, std::FILE* out, std::FILE* err);
  int get_byte() override;
  void put_byte(int b) override;
  void put_err_byte(int b) override;
  void flush();

 private:
  std::FILE* in_;
  std::FILE* out_;
  std::FILE* err_;
  bool interactive_;
};

}  // namespace mz7::sim

// A Host on C streams: the trap's bytes go through stdio's buffers. When
// input comes from a terminal, pending output is flushed before each read
// so that prompts show.
#pragma once

#include <cstdio>
#include <string>

#include "sim.h"

namespace mz7::sim {

class StdioHost : public Host {
 public:
  StdioHost(std::FILE* in, std::FILE* out, std::FILE* err);
  int get_byte() override;
  void put_byte(int b) override;
  void put_err_byte(int b) override;
  std::string output_lost() const override { return lost_; }
  // Writes out what the streams hold; false (and output_lost() says why)
  // when some of it could not be written.
  bool flush();

 private:
  void check(std::FILE* f, int put);
  std::string lost_;
  std::FILE* in_;
  std::FILE* out_;
  std::FILE* err_;
  bool interactive_;
};

}  // namespace mz7::sim

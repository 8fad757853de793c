// State of the host layer: the unit table, the file names behind the units
// (for diagnostics), the include search directories and console ordering.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/limits.h"
#include "fileio/replace.h"
#include "host/console.h"
#include "host/outblock.h"

namespace mz7 {

struct HostState {
  Console con;
  FileOpener opener;
  FileMover mover;
  FILE* file_table[NUNITS] = {};
  char unit_name[NUNITS][FNAMESIZE] = {};  // name each unit was opened under
  int16_t unit_line[NUNITS] = {};          // physical line of the next piece
  bool unit_midline[NUNITS] = {};          // last piece ended without a line feed
  int unit_width[NUNITS] = {};             // columns of the line's pieces read so far
  // Which opening of a file each unit holds: a number no other opening has
  // (0 for the console), so that a unit used again is told apart.
  int32_t unit_open[NUNITS] = {};
  int32_t opens = 0;
  char base_dir[FNAMESIZE] = "";
  std::vector<std::string> include_dirs;   // further directories for includes
  bool ordered = false;    // both console outputs are terminals: keep order
  FILE* last_stream = nullptr;
  bool err_midline = false;   // the last character on stderr was not a line feed
  FILE* unit0_out = nullptr;  // where unit 0 output goes (normally con.out)
  // Output files are flushed at every line feed so that a user paused at an
  // error report sees all that was written; a run that never pauses turns
  // this off, and its output file is then written in blocks (`block`).
  bool flush_lines = true;
  bool unit_writes[NUNITS] = {};  // the unit was opened for writing
  bool unit_failed[NUNITS] = {};  // buffered text of the unit could not be written
  bool unit_nul_told[NUNITS] = {};  // the warning of a NUL byte in the unit was given
  bool write_failed = false;      // a failed write was handed to a caller to report

  OutBlock block;                 // text of the block-buffered output unit
  // The stream buffers of the units read (see give_read_buffer).
  static constexpr size_t READ_BUFFER = 1 << 16;
  std::unique_ptr<char[]> read_buffer[NUNITS];

  // The batch run's output file, written under a temporary name until the
  // run has ended well (none for standard output and the dialogue).
  std::unique_ptr<fileio::Replacement> replacement;
  // Every file the run has opened for reading, with the name it was opened
  // under: the output may not be renamed over any of them.
  std::vector<std::pair<fileio::FileKey, std::string>> files_read;
};

}  // namespace mz7

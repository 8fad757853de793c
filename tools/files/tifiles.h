// TIFILES: a TI file kept on a PC, a 128-byte header and then the file's
// 256-byte sectors, the last one padded with zeros.
#pragma once

#include <string>

#include "bytes.h"

namespace mz7::files {

constexpr size_t kTifilesHeader = 128;
constexpr size_t kSector = 256;

// TI file flags, as in a disk's file descriptor.
enum FileFlag : uint8_t {
  kFlagProgram = 0x01,
  kFlagInternal = 0x02,
  kFlagProtected = 0x08,
  kFlagVariable = 0x80,
};

// A PROGRAM file (such as an E/A 5 program file) named name, as TIFILES.
Bytes make_tifiles_program(const std::string& name, const Bytes& data);

// Whether bytes begin with the TIFILES signature.
bool is_tifiles(const Bytes& bytes);

// The contents of a TIFILES PROGRAM file: its sectors cut to the length
// that the header gives. Returns an empty string, or why the file is not
// a well-formed TIFILES PROGRAM file.
std::string read_tifiles_program(const Bytes& bytes, Bytes& data, std::string& name);

}  // namespace mz7::files

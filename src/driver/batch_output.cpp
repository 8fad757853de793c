// The batch run's output file. A regular or new file is written under a
// temporary name in its folder and renamed into place only when the run
// ends well, so that the name never shows a half-written or stale output:
// a run with errors leaves no file there (an older one is removed, so that
// make does not take a failed build for a finished one), unless the user
// asks to keep the output with its error blocks. Devices and FIFOs are
// written directly.
#include <cerrno>
#include <cstring>

#include "common/compiler.h"

namespace mz7 {

// Opens the output of a batch run as a unit; 0 with errno set on failure.
int16_t Compiler::open_batch_output(const char* out) {
  fileio::FileOps ops;
  ops.open = [this](const char* name, const char* mode) { return open_named(name, mode); };
  ops.rename = host.mover.rename;
  ops.remove = host.mover.remove;
  host.replacement = std::make_unique<fileio::Replacement>(std::move(ops));
  if (!*out) {
    errno = ENOENT;
    return 0;
  }
  FILE* f = host.replacement->open(out);
  if (!f) return 0;
  int16_t unit = attach_unit(f, out, true);
  if (!unit) fclose(f);
  return unit;
}

// The file read by this run that the output would replace, as a message
// naming both; empty when there is none.
std::string Compiler::output_clash() const {
  auto key = fileio::key_of(host.replacement->target());
  if (!key) return "";
  for (const auto& [read_key, name] : host.files_read)
    if (read_key == *key)
      return opt.program + ": output file '" + opt.outname + "' is the file '" + name +
             "' that this run read; it is left as it was";
  return "";
}

// Ends the output once its stream is closed and returns the run's status:
// renames the finished file into place, or removes what a failed run wrote.
int Compiler::settle_output(int status) {
  if (!host.replacement || host.replacement->direct()) return status;
  std::string clash = output_clash();
  if (!clash.empty()) {
    fprintf(host.con.err, "%s\n", clash.c_str());
    host.replacement->abandon(false);
    return 1;
  }
  bool keep = status == 0 || (opt.keep_output && !host.write_failed);
  if (!keep) {
    host.replacement->abandon(true);
    return status;
  }
  if (host.replacement->commit()) return status;
  fprintf(host.con.err, "%s: cannot rename '%s' to '%s': %s\n",
          opt.program.c_str(), host.replacement->temporary().c_str(), host.replacement->target().c_str(), strerror(errno));
  return 1;
}

}  // namespace mz7

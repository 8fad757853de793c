// Conditional compilation and file inclusion: #ifdef, #ifndef, #else and
// #endif, which the line source of the preprocessor (line_source.h) carries
// out as it meets them, and the include directive, which opens a further
// source file until it ends.
#include <cerrno>
#include <cstring>
#include <string>

#include "common/compiler.h"

namespace mz7 {

// Carries out the directive at the cursor when it is one of conditional
// compilation (#ifdef, #ifndef, #else, #endif), and says whether it was.
bool Compiler::cond_directive() {
  if (match("#ifdef")) {
    cd.iflv++;
    if (cd.skiplv == 0 && symname(pp.msname) && findmac(pp.msname) < 0) cd.skiplv = cd.iflv;
    return true;
  }
  if (match("#ifndef")) {
    cd.iflv++;
    if (cd.skiplv == 0 && symname(pp.msname) && findmac(pp.msname) >= 0) cd.skiplv = cd.iflv;
    return true;
  }
  if (match("#else")) {
    if (cd.iflv == 0) noiferr();
    else if (cd.skiplv == cd.iflv) cd.skiplv = 0;
    else if (cd.skiplv == 0) cd.skiplv = cd.iflv;
    return true;
  }
  if (match("#endif")) {
    if (cd.iflv == 0) {
      noiferr();
    } else {
      if (cd.skiplv == cd.iflv) cd.skiplv = 0;
      cd.iflv--;
    }
    return true;
  }
  return false;
}

// Opens the named file as the include unit. Include files may nest: each
// one read to its end returns to the file that named it. When no unit is
// free the directive fails like an unknown name.
void Compiler::doinclude() {
  blanks();
  char* name = reinterpret_cast<char*>(sc.line + sc.lptr);
  if (cur_ch() == '"') {
    get_ch();
    name = reinterpret_cast<char*>(sc.line + sc.lptr);
    char* end = strchr(name, '"');
    if (end) *end = 0;
  }
  char fname[FNAMESIZE] = "";
  int16_t unit = 0;
  errno = 0;
  if (strlen(name) < FNAMESIZE) {
    strcpy(fname, name);
    unit = tifopen(fname, "r", true);
  }
  if (unit == 0) {
    // The batch message names the file and why it could not be read.
    dg.detail = "'" + std::string(name) + "': ";
    if (strlen(name) >= FNAMESIZE) dg.detail += "name longer than 81 characters";
    else if (!*name) dg.detail += "empty name";
    else if (errno) dg.detail += strerror(errno);
    else dg.detail += "too many files open at once";
    errrpt("BAD FILENAME");
    dg.detail.clear();
  } else {
    DiagState::Site& site = dg.sites[sc.incdepth];
    strcpy(site.file, sc.cur_file);
    site.line = sc.cur_lineno;
    dg.includes_opened.push_back(host.unit_name[unit]);
    sc.incstack[sc.incdepth++] = unit;
    sc.input2 = unit;
  }
  kill();
}

}  // namespace mz7

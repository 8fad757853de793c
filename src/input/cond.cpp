// Conditional compilation and file inclusion: the line source of the
// preprocessor, which carries out #ifdef, #ifndef, #else and #endif and drops
// the lines of branches not compiled, and the include directive, which
// opens a further source file until it ends.
#include <cerrno>
#include <cstring>
#include <string>

#include "common/compiler.h"
#include "input/blanks.h"
#include "input/line_source.h"

namespace mz7 {

namespace {
// Index of the first character of a line that is not white space.
int text_start(const unsigned char* line) {
  int i = leading_blanks(line);
  while (line[i] == ' ' || (line[i] >= 9 && line[i] <= 13)) i++;
  return i;
}
}  // namespace

void Compiler::ifline() {
  sc.pmode = 1;
  for (;;) {
    next_raw_line();
    if (sc.eof) break;
    // Only a line whose text begins with '#' can be a directive; the
    // cursor moves only to one of those.
    int first = text_start(sc.line);
    sc.text_at = static_cast<int16_t>(first);
    if (sc.line[first] == '#') {
      sc.lptr = static_cast<int16_t>(first);
      if (match("#ifdef")) {
        cd.iflv++;
        if (cd.skiplv == 0 && symname(pp.msname) && findmac(pp.msname) < 0) cd.skiplv = cd.iflv;
        continue;
      }
      if (match("#ifndef")) {
        cd.iflv++;
        if (cd.skiplv == 0 && symname(pp.msname) && findmac(pp.msname) >= 0) cd.skiplv = cd.iflv;
        continue;
      }
      if (match("#else")) {
        if (cd.iflv == 0) noiferr();
        else if (cd.skiplv == cd.iflv) cd.skiplv = 0;
        else if (cd.skiplv == 0) cd.skiplv = cd.iflv;
        continue;
      }
      if (match("#endif")) {
        if (cd.iflv == 0) {
          noiferr();
        } else {
          if (cd.skiplv == cd.iflv) cd.skiplv = 0;
          cd.iflv--;
        }
        continue;
      }
    }
    if (cd.skiplv == 0) break;
  }
  sc.pmode = 0;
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

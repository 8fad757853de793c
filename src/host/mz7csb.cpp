// The host layer: the unit table, opening and closing files, line reading
// from files and the console, and character output to files and the console.
// This is the compiler's only contact with the operating system.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "common/compiler.h"
#include "diag/position.h"
#include "host/line_read.h"
#include "host/myfuncs.h"

namespace mz7 {

// Goes on reading a piece of which n bytes are in buf already, up to max - 1
// bytes in all, up to and including a line feed. Returns the number of
// bytes read, 0 at end of input; *ended tells whether a line feed was part
// of the piece. Unlike fgets it keeps count past NUL bytes. errno is
// cleared before each read from the stream, so that after a failed first
// read it tells why.
int line_read::read_piece(FILE* f, char* buf, int max, bool* ended, int n) {
  *ended = false;
  while (n < max - 1) {
    int k = line_read::take_buffered(f, buf + n, max - 1 - n, ended);
    n += k;
    if (*ended) break;
    if (k) continue;
    errno = 0;
    int c = getc_unlocked(f);  // the compiler is the stream's only user
    if (c == EOF) break;
    buf[n++] = static_cast<char>(c);
    if (c == '\n') {
      *ended = true;
      break;
    }
  }
  buf[n] = 0;
  return n;
}

// Writes one character to a console stream. When both console outputs are
// terminals, the other stream is flushed first so their texts keep order.
void Compiler::console_out(FILE* f, int c) {
  if (host.ordered && host.last_stream && host.last_stream != f) fflush(host.last_stream);
  host.last_stream = f;
  if (f == host.con.err) host.err_midline = c != '\n';
  fputc(c, f);
}

int16_t Compiler::tigets(char* str, int max) {
  char buf[FNAMESIZE + 2];
  if (max > FNAMESIZE) max = FNAMESIZE;
  bool ended;
  if (host.ordered) fflush(host.con.err);
  if (line_read::read_piece(host.con.in, buf, max, &ended) == 0) return 0;
  line_read::strip_controls(buf, strlen(buf));
  strcpy(str, buf);
  return static_cast<int16_t>(strlen(str));
}

void Compiler::note_unit_piece(int16_t unit, bool ended, const char* piece) {
  if (!host.unit_midline[unit]) host.unit_line[unit]++;
  // A piece that goes on in the next one: the columns it takes, so that a
  // diagnostic in the next piece gives the column in the whole line.
  sc.raw_piece_col = host.unit_midline[unit] ? host.unit_width[unit] : 0;
  if (!ended) host.unit_width[unit] = diag::display_column(piece, static_cast<int>(strlen(piece)), sc.raw_piece_col) - 1;
  host.unit_midline[unit] = !ended;
  if (sc.raw_open != host.unit_open[unit]) {
    strcpy(sc.raw_file, host.unit_name[unit]);
    sc.raw_open = host.unit_open[unit];
  }
  sc.raw_lineno = host.unit_line[unit];
}

// Reads a line from a unit, the console when unit is 0 or less; returns 1
// for a line, -1 at the end of the unit's text, 0 for a unit not open.
int16_t Compiler::cfread(char* str1, int16_t unit) {
  FILE* f;
  if (unit <= 0) {
    // The console as source: the end of standard input ends the source.
    if (host.ordered) fflush(host.con.err);
    f = host.con.in;
    unit = 0;
  } else {
    if (unit >= NUNITS || !host.file_table[unit]) return 0;
    f = host.file_table[unit];
  }
  return read_unit_line(f, str1, unit);
}

// The end of a unit's text: -1, after reporting a read that failed.
int16_t Compiler::end_of_unit(FILE* f, int16_t unit) {
  if (ferror(f)) read_failed(unit, errno ? errno : EIO);
  return -1;
}

// A source that could not be read to its end is an error: the run goes on
// as at the end of the file, and ends with status 1.
void Compiler::read_failed(int16_t unit, int err) {
  std::string text = opt.program + ": " + host.unit_name[unit] + ": read error: " + strerror(err);
  if (opt.batch) batch_line(text.c_str());
  else {
    pl(text.c_str());
    tiputchar('\n');
  }
  ++er.errcnt;
}

void Compiler::warn_nul(int16_t unit, const char* piece) {
  host.unit_nul_told[unit] = true;
  if (!warning_on(Warning::Nul)) return;
  const unsigned char* raw = reinterpret_cast<const unsigned char*>(piece);
  int at = static_cast<int>(strnlen(piece, LINESIZE - 1));
  warn_at(Warning::Nul, make_place(host.unit_name[unit], host.unit_line[unit], raw, at, sc.incdepth, sc.raw_piece_col),
          "NUL byte: the rest of the line is ignored");
}

// A folder opens for reading on this host but is no source file.
FILE* Compiler::open_named(const char* name, const char* mode) {
  if (!*name) return nullptr;
  FILE* f = host.opener ? host.opener(name, mode) : fopen(name, mode);
  struct stat sb;
  int fd = f ? fileno(f) : -1;
  if (fd >= 0 && fstat(fd, &sb) == 0 && S_ISDIR(sb.st_mode)) {
    fclose(f);
    errno = EISDIR;
    return nullptr;
  }
  return f;
}

// Opens a name as given; for reading, tries once more in the form a DOS user
// would have meant: lower case with "/" for every backslash. The name that
// was opened is left in used.
FILE* Compiler::open_with_retry(const char* name, const char* mode, char* used) {
  strcpy(used, name);
  FILE* f = open_named(name, mode);
  if (f || mode[0] != 'r') return f;
  dos2unix_path(str_tolower(used));
  if (strcmp(used, name) == 0) return nullptr;
  return open_named(used, mode);
}

// Tries an include name in the directory prefix and in each include
// directory, in order. The prefix is not applied to a name that already
// begins with it; a combined name too long for a unit is not tried.
FILE* Compiler::open_in_dirs(const char* name, const char* mode, char* used) {
  std::string base = host.base_dir;
  std::vector<std::string> dirs;
  if (!base.empty() && strncmp(name, (base + "/").c_str(), base.size() + 1) != 0)
    dirs.push_back(base);
  dirs.insert(dirs.end(), host.include_dirs.begin(), host.include_dirs.end());
  for (const std::string& d : dirs) {
    std::string full = d + "/" + name;
    if (full.size() > FNAMESIZE - 1) continue;
    if (FILE* f = open_with_retry(full.c_str(), mode, used)) return f;
  }
  return nullptr;
}

// Whether a name is a file already open on some unit: opening it for
// writing would empty the source before it has been read.
bool Compiler::is_open_unit(const char* name) {
  struct stat named, open;
  if (stat(name, &named) != 0) return false;
  for (FILE* f : host.file_table) {
    int fd = f ? fileno(f) : -1;
    if (fd >= 0 && fstat(fd, &open) == 0 && open.st_dev == named.st_dev &&
        open.st_ino == named.st_ino)
      return true;
  }
  return false;
}

// A file about to be read may be one still being written (an include of the
// output): its buffered text is written out first, so that reading it finds
// the same bytes whether or not output is buffered.
void Compiler::flush_writers() {
  for (int16_t unit = 1; unit < NUNITS; ++unit) {
    if (!host.unit_writes[unit] || !host.file_table[unit]) continue;
    bool ok = unit != host.block.unit() || host.block.flush();
    if (fflush(host.file_table[unit]) != 0 || !ok) host.unit_failed[unit] = true;
  }
}

int16_t Compiler::tifopen(char* name, const char* mode, bool include) {
  if (mode[0] == 'r' && !host.flush_lines) flush_writers();
  int16_t unit = 1;
  while (unit < NUNITS && host.file_table[unit]) unit++;
  if (unit >= NUNITS) return 0;
  if (strlen(name) > FNAMESIZE - 1) return 0;
  if (mode[0] == 'w' && is_open_unit(name)) return 0;
  char used[FNAMESIZE];
  FILE* f = open_with_retry(name, mode, used);
  if (!f && include) f = open_in_dirs(name, mode, used);
  if (!f) return 0;
  if (mode[0] == 'r') {
    if (auto key = fileio::key_of(f)) host.files_read.emplace_back(*key, used);
  }
  unit = attach_unit(f, used, mode[0] != 'r');
  if (unit && mode[0] == 'r') give_read_buffer(unit);
  return unit;
}

// A source is read from start to end: a large stream buffer reads it in
// few calls. The buffer stays with the unit's slot, so it outlives the
// stream, which is closed before the slot is used again.
void Compiler::give_read_buffer(int16_t unit) {
  auto& buf = host.read_buffer[unit];
  if (!buf) buf.reset(new char[HostState::READ_BUFFER]);  // left unset: the stream fills it
  setvbuf(host.file_table[unit], buf.get(), _IOFBF, HostState::READ_BUFFER);
}

// Enters an open stream in the unit table under the first free unit;
// returns the unit, 0 when the table is full.
int16_t Compiler::attach_unit(FILE* f, const char* name, bool writes) {
  int16_t unit = 1;
  while (unit < NUNITS && host.file_table[unit]) unit++;
  if (unit >= NUNITS) return 0;
  host.file_table[unit] = f;
  snprintf(host.unit_name[unit], FNAMESIZE, "%s", name);
  host.unit_open[unit] = ++host.opens;
  host.unit_line[unit] = 0;
  host.unit_midline[unit] = false;
  host.unit_writes[unit] = writes;
  host.unit_nul_told[unit] = false;
  // Only one output file is open at a time; should there be a second, it
  // is written through its stream's own buffer.
  if (writes && !host.flush_lines && host.block.unit() == OutBlock::NONE) host.block.attach(unit, f);
  return unit;
}

// Returns -1 when text still buffered for the unit could not be written or
// the file could not be closed, 0 otherwise.
int16_t Compiler::tifclose(int16_t unit) {
  if (unit <= 0 || unit >= NUNITS || !host.file_table[unit]) return 0;
  FILE* f = host.file_table[unit];
  host.file_table[unit] = nullptr;
  bool failed = (unit == host.block.unit() && !host.block.detach()) || host.unit_failed[unit];
  failed = fflush(f) != 0 || failed;
  failed = fclose(f) != 0 || failed;
  if (failed && host.unit_writes[unit]) host.write_failed = true;
  host.unit_writes[unit] = host.unit_failed[unit] = false;
  return failed ? -1 : 0;
}

int Compiler::tiputc(int c, int16_t unit) {
  if (unit == OptState::UNIT) {
    optst.text.push_back(static_cast<char>(c));
    return c & 0xFF;
  }
  if (unit == 0) {
    FILE* f = host.unit0_out ? host.unit0_out : host.con.out;
    console_out(f, c);
    if (!ferror(f)) return c & 0xFF;
    host.write_failed = true;
    return -1;
  }
  if (unit < 0 || unit >= NUNITS || !host.file_table[unit]) return 0;
  FILE* f = host.file_table[unit];
  // Under line flushing a failing write is noticed at the end of its line;
  // with block buffering, when a full block is written or at the close.
  bool failed;
  if (unit == host.block.unit())
    failed = !host.block.put(unit, c) && !(host.block.spill() && host.block.put(unit, c));
  else
    failed = fputc(c, f) == EOF || (c == '\n' && host.flush_lines && fflush(f) != 0);
  if (!failed) return c & 0xFF;
  host.write_failed = true;
  return -1;
}

int Compiler::tiputchar(int c) {
  console_out(host.con.err, c);
  return ferror(host.con.err) ? -1 : (c & 0xFF);
}

int Compiler::tiputs(const char* str) {
  for (const char* p = str; *p; ++p) console_out(host.con.err, static_cast<unsigned char>(*p));
  return ferror(host.con.err) ? 0 : 1;
}

// Asks for a file name until one can be opened; an empty name selects the
// console. Names are opened exactly as typed (see open_with_retry).
int16_t Compiler::getfn(const char* text, const char* m) {
  for (;;) {
    tiputs(text);
    tiputs(" filename? ");
    char name[FNAMESIZE] = "";
    tigets(name, FNAMESIZE);
    if (!name[0]) return 0;
    int16_t unit = tifopen(name, m);
    if (unit) return unit;
    tiputs("bad filename-try again\n");
  }
}

}  // namespace mz7

// Error reporting and recovery: the report of an error on the console and
// in the output, its suppression until the next line or statement, the pause
// with the offer to quit, and the small routines that parsers use to report
// and to resynchronise.
#include <cstring>
#include <string>

#include "common/compiler.h"

namespace mz7 {

namespace {
const char* const STARS = " ************************************ ";
}

void Compiler::errrpt(const char* txt) {
  if (er.errflg == 1) return;
  er.errflg = 1;
  bool console = !opt.batch;
  if (console) pl("!! ERROR : ");
  else batch_report(txt);
  outl(STARS);
  outstr("!! ERROR : ");
  if (console) tiputs(txt);
  outl(txt);
  if (console) pl(reinterpret_cast<const char*>(sc.line));
  outl(reinterpret_cast<const char*>(sc.line));
  if (console) tiputchar('\n');
  for (int k = 1; k < sc.lptr; ++k) {
    if (console) tiputchar(' ');
    outbyte(' ');
  }
  if (console) tiputchar('^');
  outl("^");
  outl(STARS);
  if (++er.errcnt > 40) {
    if (console) pl(">40 errors\n");
    else batch_line((opt.program + ": too many errors").c_str());
    throw RunEnd{1};
  }
  if (console) pause_after_error();
}

// Reads one answer line into an empty buffer; end of input leaves it empty.
void Compiler::read_answer(char* buf) {
  buf[0] = 0;
  tigets(buf, 80);
}

void Compiler::pause_after_error() {
  char ans[FNAMESIZE];
  read_answer(ans);
  if (ans[0] != 'q' && ans[0] != 'Q') return;
  tiputs("Really quit? [n] ");
  read_answer(ans);
  if (ans[0] != 'y' && ans[0] != 'Y') return;
  ol(" Compilation aborted by user. ");
  tifclose(sc.input);
  sc.input = 0;
  tifclose(wr.output);
  wr.output = 0;
  throw RunEnd{1};
}

// A message line of the batch run, starting on a line of its own.
void Compiler::batch_line(const char* text) {
  if (host.err_midline) tiputchar('\n');
  tiputs(text);
  tiputchar('\n');
}

// The console part of a report, for the one error that cannot be copied
// into the output: the failure to write it.
void Compiler::console_report(const char* txt) {
  pl("!! ERROR : ");
  tiputs(txt);
  pl(reinterpret_cast<const char*>(sc.line));
  tiputchar('\n');
  for (int k = 1; k < sc.lptr; ++k) tiputchar(' ');
  tiputchar('^');
  tiputchar('\n');
}

void Compiler::output_failed() {
  if (opt.batch) {
    std::string name = opt.outname.empty() || opt.outname == "-" ? "<stdout>" : opt.outname;
    batch_line((opt.program + ": " + name + ": OUTPUT FILE ERROR").c_str());
  } else
    console_report("OUTPUT FILE ERROR");
  fflush(host.con.err);
  throw RunEnd{1};
}

void Compiler::illname() {
  errrpt("ILLEGAL NAME");
  junk();
}

void Compiler::multidef() { errrpt("ALREADY IN USE"); }

// A name declared again: the batch run adds where it was declared first.
void Compiler::name_in_use() {
  bool fresh = er.errflg != 1;
  multidef();
  if (fresh) note_first_declaration(sc.ssname);
}

// The report of needbrack: the text was not there.
void Compiler::missing(const char* str) {
  strncpy(er.tknmsg + 8, str, NAMEMAX);
  er.tknmsg[8 + NAMEMAX] = 0;
  dg.missing_token = true;
  errrpt(er.tknmsg);
  dg.missing_token = false;
}

void Compiler::needlval() { errrpt("NOT AN LVAL"); }
void Compiler::cnserr() { errrpt("CAN'T SUBSCRIPT"); }
void Compiler::ntcerr() { errrpt("NOT A CONSTANT"); }
void Compiler::oflerr() { errrpt("TABLE OVERFLOW"); }
void Compiler::oocerr() { errrpt("OUT OF CONTEXT"); }
void Compiler::ndcerr() { errrpt("MISSING ,"); }
void Compiler::noiferr() { errrpt("NO MATCHING #if..."); }

// Recovery from nesting too deep to compile. Quoted text is passed over
// whole, so a ";" or a brace inside a string ends nothing.
void Compiler::skip_literal() {
  int quote = get_ch();
  while (cur_ch() && cur_ch() != quote) {
    if (cur_ch() == '\\' && next_ch()) get_ch();
    get_ch();
  }
  if (cur_ch() == quote) get_ch();
}

// The rest of an expression, across lines, up to the end of its statement:
// a ";" or a brace that begins or ends a block, which is left to be read.
void Compiler::skip_expression_rest() {
  for (;;) {
    blanks();
    int c = cur_ch();
    if (c == 0 || c == ';' || c == '{' || c == '}') return;
    if (c == '"' || c == '\'') skip_literal();
    else get_ch();
  }
}

// A whole statement, across lines: up to and including its ";" or the "}"
// that closes a block it opened, together with the "else" of an "if" and
// the "while" of a "do" met on the way. A "}" that closes an enclosing block
// ends the skip and is left for that block.
void Compiler::skip_statement() {
  long braces = 0, ifs = 0, dos = 0;
  for (;;) {
    blanks();
    int c = cur_ch();
    if (c == 0 || (c == '}' && braces == 0)) return;
    if (c == '"' || c == '\'') {
      skip_literal();
    } else if (alpha(c)) {
      if (braces == 0) count_opener(ifs, dos);
      while (alnum(cur_ch())) get_ch();
    } else {
      get_ch();
      if (c == '{') braces++;
      bool ended = (c == '}' && --braces == 0) || (c == ';' && braces == 0);
      if (ended && !statement_goes_on(ifs, dos)) return;
    }
  }
}

// Counts an "if" or a "do" that begins at the cursor.
void Compiler::count_opener(long& ifs, long& dos) {
  if (keyword_at(KW_IF)) ifs++;
  else if (keyword_at(KW_DO)) dos++;
}

// After the end of a part of a skipped statement: an "else" or a "while"
// that belongs to it continues the statement.
bool Compiler::statement_goes_on(long& ifs, long& dos) {
  if (ifs > 0 && amatch(KW_ELSE)) {
    ifs--;
    return true;
  }
  if (dos > 0 && amatch(KW_WHILE)) {
    dos--;
    return true;
  }
  return false;
}

void Compiler::junk() {
  if (alnum(inbyte())) {
    while (alnum(cur_ch())) get_ch();
  } else {
    while (!alnum(cur_ch()) && cur_ch()) get_ch();
  }
  blanks();
}

int Compiler::endst() {
  blanks();
  return (cur_ch() == 0 || streq(";")) ? 1 : 0;
}

}  // namespace mz7

// The compiler driver: one run from start to end. The dialogue sets the
// options and names the files, the header is written, the top-level loop
// compiles the whole source, the trailer and the reports follow, and the
// summary is shown.
#include <unistd.h>

#include <cstring>

#include "common/compiler.h"

namespace mz7 {

const char* const Compiler::logo = "* mz7 C compiler for TMS9900 v1.0";

Compiler::Compiler(const Console& con, FileOpener opener) {
  host.con = con;
  host.opener = std::move(opener);
  host.unit0_out = con.out;
  host.ordered = isatty(fileno(con.out)) && isatty(fileno(con.err));
  strcpy(host.unit_name[0], "<stdin>");
}

// Files still open when a run ends early are closed with the run.
Compiler::~Compiler() {
  for (int16_t unit = 1; unit < NUNITS; ++unit) tifclose(unit);
}

int Compiler::run() {
  try {
    ask_opts();
    sc.input = getfn("Input", "r");
    openout();
    compile();
    summary();
    // Assembly written to the console is only sure to have arrived once
    // standard output is flushed.
    if (fflush(host.con.out) != 0 || ferror(host.con.out)) output_failed();
  } catch (const RunEnd& end) {
    return finish(end.status);
  }
  return finish(er.errcnt ? 1 : 0);
}

// The compilation proper, from the header to the closing of the output.
void Compiler::compile() {
  header();
  for (const auto& [name, value] : opt.defines) predefine(name, value);
  dg.watch_words = warning_on(Warning::SixChars);
  preprocess();
  parse();
  warn_undefined_functions();
  trailer();
  if (opt.ctext == 1) sumstats();
  // Text still buffered is written at the close, where a failure shows.
  int16_t out = wr.output;
  wr.output = 0;
  if (tifclose(out) != 0) output_failed();
}

int Compiler::finish(int status) {
  fflush(host.con.out);
  fflush(host.con.err);
  return status;
}

void Compiler::ask_opts() {
  struct Question {
    const char* text;
    int16_t* flag;
  };
  const Question questions[] = {
      {"Include c-text? [n] ", &opt.ctext},
      {"Add assembly-language comments to outfile? [n] ", &opt.atext},
      {"Use 'r' before register-numbers in outfile? [n] ", &opt.rtext},
      {"Inline push code? [n] ", &opt.pushin},
      {"Test-mode? [n] ", &opt.test_mode},
  };
  kill();
  pl(logo);
  newline();
  opt.atext = opt.rtext = opt.ctext = opt.pushin = 0;
  bool first = true;
  for (const Question& q : questions) {
    // The first question stands on a line of its own after the banner.
    if (first) pl(q.text);
    else tiputs(q.text);
    first = false;
    tigets(reinterpret_cast<char*>(sc.line), 80);
    *q.flag = static_cast<int16_t>(isy());
  }
  kill();
}

void Compiler::openout() { wr.output = getfn("Output", "w"); }

// program: {extern-declaration | declaration | entry | "#asm" | include |
//           define | function}
void Compiler::parse() {
  // A source of blank lines and comments only is an empty program: skipping
  // them first lets the end of input be seen before the first construct.
  // Text still on the line when the input ended (before a comment left
  // open at the end) is compiled too.
  blanks();
  while (!sc.eof || cur_ch()) {
    if (amatch(KW_EXTERN)) dodeclare(EXTERNAL);
    else if (dodeclare(DEFINED)) {
    } else if (amatch(KW_ENTRY)) {
      doentry();
      ns();
    } else if (match("#asm")) doasm();
    else if (match("#includ")) doinclude();
    else if (match("#define")) addmac();
    else newfunc();
    blanks();
  }
}

void Compiler::summary() {
  pl("\n\nmz7 Compilation Complete\n");
  outdec(sc.numlin);
  ol("source lines processed\n");
  outdec(sy.numglbs);
  ol("global symbols used");
  outdec(sy.numlocs);
  ol("(max) local symbols used\n");
  if (er.errcnt == 0) {
    outl("No errors found\n");
  } else if (er.errcnt == 1) {
    outdec(1);
    ol(" One error found\n");
  } else {
    outdec(er.errcnt);
    ol("errors found\n");
  }
}

}  // namespace mz7

// One compilation. The compiler is a single pass over the source in which
// every subsystem reads and writes the state of the others, so the routines
// are members of one object while each subsystem keeps its own state block.
// The routines are defined in the folder of their subsystem:
//   host/    units, console and line reading      output/  text writer, errors
//   input/   line input, preprocessor, #if/#incl.  symbols/ tables, literals
//   decl/    declarations and functions            stmt/    statements, loops
//   expr/    expression levels and constants       codegen/ instruction patterns
//   driver/  the run, the summary and the listings
//   opt/     the optimiser behind -O
#pragma once
#include <cstdint>
#include <cstddef>
#include <string_view>

#include "codegen/codegen.h"
#include "common/chars.h"
#include "common/limits.h"
#include "decl/decl.h"
#include "diag/diag.h"
#include "driver/options.h"
#include "expr/expr.h"
#include "host/host.h"
#include "input/input.h"
#include "input/keywords.h"
#include "output/fields.h"
#include "output/fixed_line.h"
#include "opt/capture.h"
#include "output/output.h"
#include "stmt/stmt.h"
#include "symbols/symbols.h"

namespace mz7 {

// Thrown to end the run early; the entry point turns it into the status.
struct RunEnd {
  int status;
};

class Compiler {
 public:
  Compiler(const Console& con, FileOpener opener);
  ~Compiler();
  Compiler(const Compiler&) = delete;
  Compiler& operator=(const Compiler&) = delete;

  // driver/
  int run();                         // the interactive run; returns the status
  int run_batch(const char* src, const char* out);
  void compile();
  int finish(int status);
  void ask_opts();
  void openout();
  void parse();
  void summary();
  void sumstats();
  void dumpglbsyms();
  void dumplocsyms();
  void dumpsyms(const unsigned char* start, const unsigned char* end);
  void dumpmacs();
  void dumprow(const unsigned char* entry, bool file);

  // host/
  int16_t getfn(const char* text, const char* m);
  int16_t tifopen(char* name, const char* mode, bool include = false);
  int16_t tifclose(int16_t unit);
  int16_t attach_unit(FILE* f, const char* name, bool writes);
  void give_read_buffer(int16_t unit);
  int tiputc(int c, int16_t unit);
  int tiputchar(int c);
  int tiputs(const char* str);
  int16_t tigets(char* str, int max);
  int16_t cfread(char* str1, int16_t unit);
  int16_t read_unit_line(FILE* f, char* str1, int16_t unit);  // host/line_read.h
  int16_t read_source_line(char* str1, int16_t unit);

  // output/writer
  int outbyte(int c);
  void outstr(const char* p);
  void outrun(const char* p, size_t n);  // no NUL or line feed among them
  void outshort(const char* p, size_t n);
  void outl(const char* p);
  void ot(const char* p);
  void otfields(std::string_view a, std::string_view b);
  void outview(std::string_view s);
  void ol(const char* p);
  void tab();
  // The line feed, inline: one ends nearly every output line.
  void newline() {
    if (host.block.put(wr.output, '\n')) wr.outcol = 1;
    else outbyte('\n');
  }
  void comment();
  void outcom(const char* p);
  void outcom_line();  // the current source line as a comment line
  int outdec(int16_t item);
  void outdcl(int16_t item);
  int outhex(int16_t item);
  void outlbl(const char* p);
  void outlbl_pieces(const char* p, const char* form);
  static constexpr size_t NAME_PIECE = 32;  // characters of a name converted at once
  void otlbll(const char* p);
  int16_t getlabel();
  void printlabel(int16_t label);
  void prlbll(int16_t label);
  void pl(const char* str);

  // diag/
  Place make_place(const char* file, int line, const unsigned char* raw, int index, int depth,
                   int piece_col = 0) const;
  Place place_at(int pos) const;
  Place place_here() const;
  int pos_here() const;
  void mark_at(int pos, PlaceMark& m) const;
  void mark_here(PlaceMark& m) const;
  Place place_of(const PlaceMark& m) const;
  Place place_of_missing() const;
  int prev_end() const;
  std::vector<std::pair<std::string, int>> include_chain(int depth) const;
  void keep_previous_line();
  void comment_spans_lines();
  void put_diagnostic(const std::string& text);
  void batch_note(const Place& p, const std::string& msg);
  void warn_at(Warning w, const Place& p, const std::string& msg);
  void warn(Warning w, const std::string& msg);
  bool warning_on(Warning w) const { return opt.batch && opt.warnings.enabled(w); }
  void note_long_word(int start, int end);
  void note_declared(int16_t entry, int16_t table);
  void note_first_declaration(const char* name);
  void note_call(int16_t entry, int name_start);
  void warn_undefined_functions();
  void warn_macro_value(const char* name, int16_t value, int name_start);
  // Called wherever a value is used as a number; the report is rare.
  void logical_value_used() {
    if (ex.logical_pending) report_logical_value();
  }
  void report_logical_value();
  void predefine(const std::string& name, const std::string& value);
  std::string word_at(const Place& p) const;

  // output/errors
  void errrpt(const char* txt);
  void illname();
  void multidef();
  void name_in_use();
  // Takes the text that must come next (a bracket, mostly), or reports it
  // missing. Inline: it is nearly always there, and then one test of the
  // character after the white space finds it.
  void needbrack(const char* str) {
    if (!match(str)) missing(str);
  }
  void missing(const char* str);
  void needlval();
  void cnserr();
  void ntcerr();
  void oflerr();
  void oocerr();
  void ndcerr();
  void noiferr();
  void junk();
  int endst();

  // input/scanner
  // The character at the cursor, 0 at the end of the line. Read without
  // a test of the position: the cursor moves only over characters that are
  // not 0, so it never passes the line's terminator, at the latest the
  // guard at the buffer's end, which stays 0.
  int cur_ch() const { return sc.line[sc.lptr]; }
  int next_ch();
  int get_ch() {
    int c = cur_ch();
    if (c) sc.lptr++;
    return c;
  }
  // Empties the line.
  void kill() {
    sc.line[0] = 0;
    sc.lptr = 0;
    sc.kept_length = -1;
  }
  int isy();
  void inline_();   // reads the next raw line ("inline" is a C++ keyword)
  void next_raw_line();  // inline_, built into its callers (input/line_source.h)
  int inbyte();
  int inchar();
  // Skips white space, reading further lines as needed. Called before
  // nearly every token test, mostly where the cursor is already on a
  // token: that case is decided here without a call.
  // Most white space between tokens is one blank, taken here too. (A blank
  // at the cursor is before the line's guard, so the next byte is there.)
  void blanks() {
    int c = cur_ch();
    if (c > ' ') return;  // neither white space nor the end of the line
    if (c == ' ' && sc.line[sc.lptr + 1] > ' ') {
      sc.lptr++;
      return;
    }
    skip_white();
  }
  // Length of str when the line goes on with it at the cursor, else 0.
  // Most tests fail on the first character, and most texts are one
  // character long: both are decided here without a call.
  int streq(const char* str) {
    if (sc.line[sc.lptr] != static_cast<unsigned char>(str[0]) || !str[0]) return 0;
    return str[1] ? streq_rest(str) : 1;
  }
  int streq_rest(const char* str);
  int astreq(const char* str1, const char* str2, int len);
  // Tests for literal text (match) or a keyword (amatch) after white space
  // and takes it when it is there. The operator levels try one operator
  // after another at every operand, and most tries fail on the first
  // character: that case is decided here without a call.
  int match(const char* lit) {
    blanks();
    if (cur_ch() != static_cast<unsigned char>(lit[0])) return 0;
    return take(streq(lit));
  }
  int amatch(Keyword kw) {
    blanks();
    if (cur_ch() != static_cast<unsigned char>(keywords::TEXT[kw][0])) return 0;
    return take(keyword_at(kw));
  }
  int keyword_at(Keyword kw) const;  // its length when it is at the cursor
  Keyword keyword_here() const;
  // Moves past the keyword kw, found at the cursor.
  void take_keyword(Keyword kw) { take(static_cast<int>(keywords::TEXT[kw].size())); }
  // Moves past k matched characters; 1 when k > 0.
  int take(int k) {
    if (!k) return 0;
    sc.lptr = static_cast<int16_t>(sc.lptr + k);
    return 1;
  }
  int symname(char* sname);
  // Reads the name that begins at the cursor with a letter into sname, and
  // returns its key in the local index, formed from the bytes it copies.
  // Inline: nearly every operand is a name.
  LocalIndex::Key name_at(char* sname) {
    // The name is read straight off the line rather than through the
    // cursor; like the cursor, it ends at the line's terminator at the
    // latest (0 is no character of a name).
    const unsigned char* p = sc.line + sc.lptr;
    dg.name_pos = sc.lptr;
    dg.name_serial = dg.serial;
    int n = 0;
    for (; n < NAMEMAX; ++n) {
      unsigned char c = p[n];  // once: a store to sname might be a store to the line
      if (!chars::is(c, chars::NAME)) break;
      sname[n] = static_cast<char>(c);
    }
    sname[n] = 0;
    int length = n;
    // The name's bytes as one word: the name begins before the guard, and
    // the line buffers have room for 8 bytes from any place there.
    static_assert(8 - 1 <= LINESLACK);
    uint64_t word;
    memcpy(&word, p, sizeof word);
    while (chars::is(p[n], chars::NAME)) n++;
    sc.lptr = static_cast<int16_t>(sc.lptr + n);
    return LocalIndex::key_of(length, LocalIndex::first_bytes(word, length));
  }
  static int alpha(int c) { return chars::is(c, chars::LETTER) ? c : 0; }
  static int alnum(int c) { return chars::is(c, chars::NAME) ? c : 0; }
  static int numeric(int c) { return chars::is(c, chars::DIGIT) ? c : 0; }
  static int white(int c) { return chars::is(c, chars::SPACE); }

  // input/preproc
  void preprocess();
  void addmac();
  int putmac(int c);
  int findmac(const char* sname);   // index of the definition, or -1

  // input/cond
  void ifline();
  bool cond_directive();
  void doinclude();

  // symbols/symtab
  static int hash(const char* sname);
  int16_t findglb(const char* sname);
  int16_t findglb(const char* sname, const LocalIndex::Key& key);
  int16_t probe_glb(const char* sname);
  int16_t findloc(const char* sname);
  // A name read by name_at, found by the key read with it.
  int16_t findloc(LocalIndex::Key key) {
    return sy.locals.find(key, sy.l_sym_tab, sy.locptr);
  }
  int16_t addglb(const char* sname, int id, int typ, int16_t value, int16_t r);
  int16_t addloc(const char* sname, int ident, int vartyp, int16_t value, int16_t r);
  void entsym(const char* sname, unsigned char* table, int id, int typ, int16_t value,
              int16_t rsiz);
  int16_t addlbl();
  void locals_changed();
  // The little-endian words of an entry (OFFSET, SIZE).
  static int16_t getint(const unsigned char* addr) {
    return static_cast<int16_t>(addr[0] | (addr[1] << 8));
  }
  static void putint(int16_t i, unsigned char* addr) {
    addr[0] = static_cast<unsigned char>(i & 0xFF);
    addr[1] = static_cast<unsigned char>((static_cast<uint16_t>(i) >> 8) & 0xFF);
  }
  // The entry at an offset of one of the tables; an offset that is not an
  // entry of that table gives the blank entry 0.
  unsigned char* symp(int16_t entry, int16_t table) {
    unsigned char* base = table == LOCAL_TAB ? sy.l_sym_tab : sy.g_sym_tab;
    int size = table == LOCAL_TAB ? LOCTABSIZE : GLBTABSIZE;
    if (entry < 0 || entry >= size || entry % SYMSIZE) entry = 0;
    return base + entry;
  }

  // symbols/litpool
  void stolit(int16_t val, int siz);
  void putlit(int16_t val, int16_t index, int size);
  int16_t getlit(int16_t index, int type);
  void dumplits(int typ);

  // codegen/
  void header();
  void trailer();
  void ddata();
  void getmem(const unsigned char* sym);
  void immed_address(const char* name);
  // Used by getmem and putmem only, and defined with them.
  inline void global_line(const fields::FixedLines& start, const char* name, std::string_view rest);
  void getloc(const unsigned char* sym);
  void putmem(const unsigned char* sym);
  void putstk(int typeobj);
  void indirect(int typeobj);
  void immed();
  void immed_value(int16_t value);
  void push();
  void indirect_push(int typeobj);
  // The pushed word is taken off the stack by the instruction that uses
  // it: only the compile-time level moves. Inline, as it is so small.
  void pop() { gen.stkp = static_cast<int16_t>(gen.stkp + 2); }
  void ret();
  void dcall(const char* sname);
  void jump(int16_t label);
  void skipped_jump(bool if_zero, int16_t label);
  int16_t modstk(int16_t newsp);
  void doublereg();
  void add();
  void double_add();
  void clrp();
  // Register operands with or without R. Views, so that the lengths of
  // the literal texts are known where they are written.
  std::string_view rx(std::string_view with_r, std::string_view bare) const {
    return opt.rtext == 1 ? with_r : bare;
  }
  // Ends an instruction line, with its comment at column 40 when asked
  // for; inline, as it ends most lines, and the comment's text is a
  // literal whose length is then known when compiled.
  [[gnu::always_inline]] void endcomment(fields::Comment text) {
    if (opt.atext == 1 && !fields::put_comment(host.block, wr.output, wr.outcol, text.text)) comment_field(text.text);
    newline();
  }
  void comment_field(std::string_view text);  // text without a line feed
  [[gnu::always_inline]] void instr(std::string_view mnemonic, std::string_view operand) {
    if (!fields::put_fields(host.block, wr.output, wr.outcol, mnemonic, operand))
      otfields(mnemonic, operand);
  }
  // An instruction whose operand names registers, with or without R: each
  // form written by a path of its own, so that both are literal texts there.
  [[gnu::always_inline]] void instr_rx(std::string_view mnemonic, std::string_view with_r, std::string_view bare) {
    if (opt.rtext == 1) instr(mnemonic, with_r);
    else instr(mnemonic, bare);
  }

  // Lines of literal fields (see output/fixed_line.h): at column 1 one
  // copy of the form the options ask for, else field by field.
  // Apart by the comment option, so that each path copies only as much as
  // its forms need.
  [[gnu::always_inline]] void put_lines(const fields::FixedLines& lines) {
    using fields::FixedLines;
    bool rtext = opt.rtext == 1;
    bool done = opt.atext == 1
                    ? fields::put_lines(host.block, wr.output, wr.outcol, lines, FixedLines::form(rtext, true),
                                        lines.copy_comments)
                    : fields::put_lines(host.block, wr.output, wr.outcol, lines, FixedLines::form(rtext, false),
                                        lines.copy_plain);
    if (!done) lines_by_fields(lines);
  }
  void lines_by_fields(const fields::FixedLines& lines);
  // A line that a fixed start and a number make, ended by its comment
  // under the comment option: at column 1 formed at once, else piece by
  // piece.
  [[gnu::always_inline]] void put_number_line(const fields::FixedLines& start, int16_t value,
                                              fields::Comment comment = "") {
    // Apart by the comment option, so that each path knows its text when
    // compiled.
    bool rtext = opt.rtext == 1;
    if (opt.atext == 1)
      put_number_line_as(start, value, comment.text, fields::FixedLines::form(rtext, true), start.copy_comments);
    else
      put_number_line_as(start, value, {}, fields::FixedLines::form(rtext, false), start.copy_plain);
  }
  [[gnu::always_inline]] void put_number_line_as(const fields::FixedLines& start, int16_t value,
                                                 std::string_view text, int form, size_t copy) {
    auto line =
        fields::start_line(host.block, wr.output, wr.outcol, start, form, fields::room_for_number(text), copy);
    if (!line) {
      number_line_by_fields(start, value, text);
      return;
    }
    fields::end_with_number(line, value, text);
    line.finish(host.block, wr.outcol);
  }
  void number_line_by_fields(const fields::FixedLines& start, int16_t value, std::string_view comment);

  // opt/: the optimiser's hook
  void opt_begin();
  void opt_head();
  void opt_end();
  void opt_abandon();
  void opt_write(const std::string& text);
  int16_t output_unit() const;  // where the text goes, gathered or not

  // decl/
  int dodeclare(Storage cls);
  void declglb(Type type, Storage cls);
  int16_t needsub();
  int16_t cdim2();
  void doentry();
  int initials(int typ, int id, int16_t dim);
  int init(int typ, int id, int16_t& dim);
  void newfunc();
  void defname();
  void argnames();
  void argdecls();
  void endfunc();
  void getarg(Type t);
  void declloc(Type type);
  bool frame_has_room(int32_t bytes);
  void keep_call_address();
  void restore_call_address();
  [[noreturn]] void labels_exhausted();

  // stmt/
  int statement();
  int dispatch(Keyword kw, int c);
  void ns();
  void doexpr();
  void compound();
  void doif();
  void test(int16_t label, int paren);
  void briff(int16_t label);
  void doreturn();
  void dogoto();
  int dolabel(int c);
  void doasm();
  bool addwhile(int16_t* ptr);
  void delwhile();
  int readwhile(int index);
  void dowhile();
  void dodo();
  void dofor();
  void doswitch();
  void docase();
  void dodefault();
  void dobreak();
  void docont();

  // expr/
  using Heir = int (Compiler::*)(Lval&);
  void expression() {
    Lval lval;
    if (heir1(lval)) rvalue(lval);
  }
  int heir1(Lval& lval);
  void condexp();
  // The value that lval describes, into R8.
  void rvalue(Lval& lval) {
    if (lval.fetch) indirect(lval.fetch);
    else if (lval.sym) getmem(lsym(lval));
  }
  void store(Lval& lval);
  void address(const unsigned char* sym);
  // What a symbol or a descriptor is; asked at nearly every operand.
  static int isptr(const unsigned char* sym) { return sym[IDENT] >= POINTER ? 1 : 0; }
  static int ischar(const unsigned char* sym) { return (!isptr(sym) && sym[TYPE] == CCHAR) ? 1 : 0; }
  static int isword(Lval& lval) { return lval.ptype == CINT ? 1 : 0; }
  static int ptrchk(Lval& lval, Lval& lval2) { return lval.ptype | lval2.ptype; }
  int setl2(Lval& lval, const unsigned char* sym) {
    lval.ptype = sym[TYPE];
    return lval.ptype;
  }
  unsigned char* lsym(Lval& lval) { return symp(lval.sym, lval.table); }
  bool room_to_nest();
  // A level one deeper in the nesting, as long as there is room for it:
  // the operand of a prefix operator.
  template <Heir heir>
  int nested(Lval& lval) {
    if (!room_to_nest()) return 0;
    Nesting n(ex.depth);
    return (this->*heir)(lval);
  }
  // The binary operator levels, loosest first, and how an operator's code
  // combines its operands (see expr/binary.cpp).
  enum class Level : unsigned char {
    OR, AND, BIT_OR, BIT_XOR, BIT_AND, EQUALITY, RELATION, SHIFT, ADDITIVE, TERM, UNARY
  };
  enum class Combine : unsigned char {
    TEST,      // "||", "&&": a test and a jump at every operand
    LINES,     // instruction lines on *R14+ and R8
    CALL,      // a run-time routine
    COMPARE,   // a run-time routine, unsigned for pointers
    ADD, SUBTRACT, MULTIPLY,
  };
  struct BinaryCode {
    const fields::FixedLines* call = nullptr;           // CALL, COMPARE: the routine's call
    const fields::FixedLines* unsigned_call = nullptr;  // COMPARE
    bool skip_if_zero = false;               // TEST: R8 zero skips the jump to the drop label, else nonzero
    const char* end = nullptr;               // TEST: the value when no operand decided
    const char* drop = nullptr;              // TEST: the value at the drop label
    const fields::FixedLines* lines = nullptr;  // LINES
  };
  struct BinaryOp {
    std::string_view text;
    Level level;
    Level right;  // the loosest level the right operand holds
    Combine how;
    BinaryCode code;
  };
  const BinaryOp* binary_op();
  int binary(Lval& lval, Level min);
  int climb(Lval& lval, Level min);
  int chain(const BinaryOp& first, Lval& lval, int k);
  int right_operand(const BinaryOp& op, Lval& lval2);
  void combine(const BinaryOp& op, Lval& lval, Lval& lval2);
  int logical_chain(const BinaryOp& op, Lval& lval, int k);
  void droptst(int k, bool skip_if_zero, int16_t label, Lval& lval);
  void grouping_trap(char op);
  void pointer_scale_trap(const Lval& lval, const Lval& lval2, int at, int32_t line);
  int heir10(Lval& lval);
  int prefix(Lval& lval);
  void negation(Lval& lval, int op);
  void address_of(Lval& lval);
  int heir11(Lval& lval);
  int subscript(Lval& lval, int16_t my_ptr);
  void callfunction(int16_t ptr);
  void step1(Lval& lval, int up);
  void step2(Lval& lval, int up);
  void updn(Lval& lval, int up);
  int primary(Lval& lval);
  int localref(int16_t e, Lval& lval);
  int globalref(int16_t e, Lval& lval);
  int constant(int16_t* val);
  int string_constant(int16_t* val);
  bool hex_prefix() const;
  uint16_t decimal();
  int constx(int16_t* val);
  void outval(int16_t* val);
  int hexnum(int16_t* val);
  int number(int16_t* val);
  int pstr(int16_t* val);
  int qstr(int16_t* val);
  int litchr();

  // Subsystem state, public so that tests can inspect it.
  Options opt;
  HostState host;
  WriterState wr;
  ErrorState er;
  ScanState sc;
  PreprocState pp;
  CondState cd;
  SymState sy;
  LitState lit;
  GenState gen;
  DeclState dc;
  StmtState st;
  ExprState ex;
  DiagState dg;
  OptState optst;

  static const char* const logo;

 private:
  void output_failed();
  void batch_report(const char* txt);
  void batch_line(const char* text);
  void console_report(const char* txt);
  void pause_after_error();
  void skip_expression_rest();
  void skip_statement();
  void count_opener(long& ifs, long& dos);
  bool statement_goes_on(long& ifs, long& dos);
  void skip_literal();
  void skip_white();
  void console_out(FILE* f, int c);
  void read_answer(char* buf);
  FILE* open_named(const char* name, const char* mode);
  FILE* open_with_retry(const char* name, const char* mode, char* used);
  FILE* open_in_dirs(const char* name, const char* mode, char* used);
  bool is_open_unit(const char* name);
  void note_unit_line(int16_t unit, bool ended, const char* piece);
  void note_unit_piece(int16_t unit, bool ended, const char* piece);
  int16_t end_of_unit(FILE* f, int16_t unit);
  void read_failed(int16_t unit, int err);
  void warn_nul(int16_t unit, const char* piece);
  void flush_writers();
  void end_output_early(bool to_stdout);
  int16_t open_batch_output(const char* out);
  int settle_output(int status);
  std::string output_clash() const;
  void comment_skip();
  int keep_line(int kept = 0, int longest = RAWMAX);
  int keep_rewritten(int m, int plain);
  void keep_literal(unsigned char* out, int& m);
  void pad(int n);
  void keep_labels(int16_t from);
};

}  // namespace mz7

// Expression cases: each row is a short C program whose one statement under
// test is compiled in process, and the instruction lines written for that
// statement are compared with the row's expected lines.
//
// How a statement is isolated. The harness wraps the row's text in
//
//     <globals>
//     zz1(){} ... (empty functions, one per pool label to use up)
//     probe<header>
//     {
//     <locals>
//     <pre>
//     #asm
//     @@BEGIN
//     #endasm
//     <stmt>
//     #asm
//     @@END
//     #endasm
//     }
//
// and keeps the output lines after the "*#endasm" line that closes the first
// block up to the "@@END" line. An assembly block changes neither the stack
// level nor the status flag, and the locals are allocated before the first
// marker, so what lies between the markers is exactly the code of <stmt>.
// probe's literal pool takes label `lit_label`; labels taken by the statement
// itself start at lit_label + 1.
//
// Expected lines are written in a short form (see `render`):
//   "MOV @A, R8"            instruction: mnemonic, blank, operand
//   "BL R15 *   Stack Push" instruction with its comment
//   "=MOV 15,8"             a line written as one field after the tab stop
//   "C$3"                   a label line
//   "!NOT AN LVAL@3"        the framed error report for the statement's own
//                           line, with the caret under column 3 (the cursor)
// Rows marked `bare_too` are also run with registers written without R; the
// expected lines are then the same with every "Rn" register turned into "n".
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "driver/mz7.h"
#include "test_support.h"

namespace {

// Bits joined with | in a row's opts and turned into command line switches by compile(): R gives
// -r, P gives -p and A gives -a. R | A is 5 and yields "-r -a"; 0 yields no switch. The enum is
// unscoped with an unsigned base, so rows can write the bare names and all_cases can clear one bit
// with a mask.
enum : unsigned { R = 1, P = 2, A = 4 };  // rtext, pushin, atext

// One row of the table. Rows use designated initializers, which C++ accepts only in the order the
// members are declared, so moving a member here breaks the rows that name it. The text members are
// plain pointers and the struct owns none of that text: rows point them at string literals or at
// the static string in full_global_table, and both outlive the copies that all_cases makes.
struct ExprCase {
  // Becomes the test's name by way of case_name, so it must be unique in the table and hold
  // nothing but letters, digits and underscores, as googletest demands. A row written for bare
  // registers from the start has a name that begins with "bare_", which tells case_name to add no
  // suffix.
  const char* name;
  // Placed first in the program, ahead of the zz functions. A row may add a "#define" line to KIT
  // by joining string literals; that works because KIT ends in a newline, so the directive starts
  // a line of its own.
  const char* globals = "";
  // Written straight after the word probe, so the text has to open with a parenthesis. Arguments
  // are declared in the old style, between the list and the brace, as in "(n)\nint n;".
  const char* header = "()";  // argument list and argument declarations
  // Later declarations lie nearer the stack top, and a char array is rounded up to whole words.
  // With "int l1; char lbuf[5]; int l2;" l2 is at 0, lbuf at 2 and l1 at 8, since the 5 bytes take
  // up 6. Adding or reordering a local therefore changes the offsets in the row's expected lines.
  const char* locals = "";
  // The code of these statements falls outside the compared span, but what they leave behind in
  // the compiler stays. constant_loads puts "abcdefghijk" in the pool here, 11 characters and a
  // terminator, so the string under test is expected at C$7+12. error_label_used_as_value uses it
  // to make lab known as a label.
  const char* pre = "";   // statements compiled before the first marker
  // May hold several statements parted by newlines; their lines are then compared as one run. An
  // error report quotes a source line, and render_all supplies just the first line of this text,
  // so a row that expects a report must keep the erring statement on that first line.
  const char* stmt = "";  // the code under test
  // With both bits set a push is written as the two lines of PUSH. A row that leaves out P must
  // expect one "BL R15" line for a push instead.
  unsigned opts = R | P;
  // source_of writes lit_label - 1 empty functions to reach this number. logical_or_of_and_chain
  // uses 4: zz1 to zz3 use up labels 1 to 3, the pool has C$4, and the chain's own labels begin at
  // C$5. Changing the number means renumbering the C$ entries of the row.
  int lit_label = 1;
  // Entries stand in output order, one line for one entry, except that a "!" entry renders to the
  // five lines of a framed report. PUSH fills two entries and ABS_TEST three. An empty list means
  // that the statement is expected to write nothing.
  std::vector<std::string> expect;
  // Makes all_cases append a second row without the R bit. Leave it unset in a row whose name
  // begins with "bare_": the copy would get the same name as the row it came from, and googletest
  // rejects duplicates.
  bool bare_too = false;
  const char* bug = nullptr;  // a known compiler fault: the row is skipped
};

// ---------------------------------------------------------------- compiling

using Result = mz7test::Outcome;

// Calls the compiler's entry point directly, with the source and the three console streams
// supplied by the test, so no child process is needed. The exit status and the text of both output
// streams go back to the caller, which does the judging; a failed compilation is an ordinary
// result here, as the error rows need it.
Result compile(const std::string& source, unsigned opts) {
  std::vector<std::string> args = {"mz7"};
  if (opts & R) args.push_back("-r");
  if (opts & P) args.push_back("-p");
  if (opts & A) args.push_back("-a");
  for (const char* s : {"-o", "-", "prog.c"}) args.push_back(s);
  // argv borrows the character pointers of the strings in args. args must therefore be complete
  // before this loop and stay unchanged until main_entry returns: a later push_back could move the
  // strings and leave these pointers dangling.
  std::vector<const char*> argv;
  for (const auto& s : args) argv.push_back(s.c_str());

  mz7test::MemoryFiles files;
  // The key has to match the last entry of args, because that is the name under which the compiler
  // is asked to read its source.
  files["prog.c"].data = source;
  mz7test::MemoryFile in, out, err;
  mz7::Console con;
  con.in = in.open("r");
  con.out = out.open("w");
  con.err = err.open("w");

  Result r;
  r.status = mz7::main_entry(static_cast<int>(argv.size()), argv.data(), con, files.opener());
  // Close the streams before their data is read. stdio may still hold the tail of the output in a
  // buffer, and fclose writes it out; copying out.data first could lose the last lines, the end
  // marker among them.
  for (FILE* f : {con.in, con.out, con.err}) fclose(f);
  r.out = out.data;
  r.err = err.data;
  return r;
}

// Builds the program text in the layout shown at the top. Row text goes in unchanged and
// unescaped, with a newline after each piece, so a piece that does not end in one cannot run into
// the line that follows.
std::string source_of(const ExprCase& c) {
  std::ostringstream s;
  s << c.globals << "\n";
  // Counts from 1 up to but not including lit_label: a value of 7 writes zz1 to zz6, and the
  // default of 1 writes none. These names also take places in the compiler's global table, which
  // matters to rows that use full_global_table.
  for (int k = 1; k < c.lit_label; ++k) s << "zz" << k << "(){}\n";
  // The markers are put on lines of their own, because "#asm" and "#endasm" are directives and
  // between_markers compares whole lines. The newline ahead of the second "#asm" is what lets a
  // row write its statement without a trailing newline.
  s << "probe" << c.header << "\n{\n" << c.locals << "\n" << c.pre << "\n"
    << "#asm\n@@BEGIN\n#endasm\n" << c.stmt << "\n#asm\n@@END\n#endasm\n}\n";
  return s.str();
}

// Blank lines inside the text are kept, but a final newline does not give an extra empty line:
// "a\nb\n" yields two lines. Empty text yields an empty vector, so a caller must check before it
// takes the first element.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The lines between the two markers, or an explanation when they are absent.
std::string between_markers(const std::string& out) {
  // Cuts the statement's code out of the full listing. Nothing between the markers is filtered, so
  // an extra or unexpected line shows up as a difference. The explanations returned on failure
  // begin with "<", while rendered text begins with a blank or "C$", so such a result cannot be
  // mistaken for a match.
  auto lines = split_lines(out);
  // The marker is matched as a whole line with its seven leading blanks, the form it has in the
  // listing. If it is absent, k stops at lines.size() and the next check reports it.
  size_t k = 0;
  while (k < lines.size() && lines[k] != "       @@BEGIN") ++k;
  // The size test comes first because it guards the read of lines[k + 1]. It covers both a missing
  // marker, where k equals the size, and a marker that is the last line of the output.
  if (k + 1 >= lines.size() || lines[k + 1] != "*#endasm") return "<no start marker>";
  std::string got;
  // Adding 2 steps over the marker and over the "*#endasm" line just checked, so the first line
  // kept is the first one written for the statement.
  for (k += 2; k < lines.size(); ++k) {
    // Two markers with nothing between them give an empty string, which is also what render_all
    // gives for an empty expected list.
    if (lines[k] == "       @@END") return got;
    got += lines[k] + "\n";
  }
  // The lines gathered so far follow the explanation, so a failure report shows how far the
  // compiler got before its output stopped.
  return "<no end marker>\n" + got;
}

// ---------------------------------------------------------------- expected lines

// Blanks up to the next tab stop (columns 8, 16, 24, ...), at least one.
void tab(std::string& s) {
  // The stop is reached when the next character would land in column 8, 16 and so on, counted from
  // 1. An empty string grows to 7 blanks; after "       MOV", 10 characters, it grows to 15. The
  // do loop adds a blank before it tests, so text that already ends at 7 moves on to 15 and two
  // fields cannot touch.
  do s += ' ';
  while ((s.size() + 1) % 8 != 0);
}

// The first and last line of a framed report. The blanks at both ends belong to the line and are
// compared like the rest.
const char* const STARS = " ************************************ ";

// Turns one short entry into the exact text of the output, newline included. The first characters
// choose the form, in this order: label, error report, one-field line, and otherwise an
// instruction in fields. stmt_line is used for the error report alone, as the source line it
// quotes.
std::string render(const std::string& e, const std::string& stmt_line) {
  // rfind with position 0 looks at the start of the string and nowhere else, so this is a prefix
  // test. "C$3" is taken as a label and stays in the first column, while "B @C$3" goes on to be
  // laid out as an instruction.
  if (e.rfind("C$", 0) == 0) return e + "\n";
  std::string s;
  if (e[0] == '!') {
    // The last "@" parts the message from the column, so a message may contain that character
    // itself. In "!NOT AN LVAL@3" it is found at index 12; the 11 characters after the "!" are the
    // message and 3 is the column.
    size_t at = e.rfind('@');
    // An entry without "@" does not pass quietly: npos + 1 wraps to 0, stoi is given the whole
    // entry beginning with "!", and it throws.
    int lptr = std::stoi(e.substr(at + 1));
    // Column 3 needs two blanks before the caret. Columns 1 and 0 both give none; the test also
    // keeps a negative count from being converted to a huge string length.
    std::string caret(lptr > 1 ? lptr - 1 : 0, ' ');
    // The sum has to start with a std::string, since STARS and a literal are both plain pointers
    // and cannot be added. From there it runs left to right, which is why the second STARS needs
    // no wrapping.
    return std::string(STARS) + "\n!! ERROR : " + e.substr(1, at - 1) + "\n" + stmt_line + "\n" +
           caret + "^\n" + STARS + "\n";
  }
  // For lines whose operand follows the mnemonic after a single blank in the listing. Without the
  // "=" the text "MOV 15,8" would be split at its blank and the operand moved to the next tab
  // stop. The text after the sign is copied as it stands, so "S 8,8" and "S 8, 8" remain different
  // lines.
  if (e[0] == '=') {
    tab(s);
    return s + e.substr(1) + "\n";
  }
  std::string body = e, cmt;
  // Three blanks after the star mark a comment. An indirect operand has a star too, but a register
  // follows it at once, so " *R14+" in "MOV *R14+, R9" is not taken for the start of a comment.
  size_t c = e.find(" *   ");
  if (c != std::string::npos) {
    body = e.substr(0, c);
    // Skips the separating blank and keeps the star, so the comment field itself begins with "*
    // ".
    cmt = e.substr(c + 1);
  }
  // Only the first blank divides mnemonic from operand; later ones stay in the operand. "JNE $ +
  // 6" gives "JNE" and "$ + 6". An entry with no blank is a mnemonic alone and gets no second
  // field.
  size_t sp = body.find(' ');
  tab(s);
  s += body.substr(0, sp);
  if (sp != std::string::npos) {
    tab(s);
    s += body.substr(sp + 1);
  }
  // Moves to at least 31 characters and then one stop further. "BL R15" is 18 long after its
  // operand: the loop takes it to 23 and 31, the last tab to 39, and the star becomes character
  // 40. An operand that already passes 31 skips the loop, and the final tab still leaves a blank
  // before the star.
  if (!cmt.empty()) {
    while (s.size() + 1 < 32) tab(s);
    tab(s);
    s += cmt;
  }
  return s + "\n";
}

// Joins the rendered entries into one string, in the same form between_markers returns: lines that
// each end in a newline. Comparing two whole strings lets a failure show the complete expected and
// actual code side by side.
std::string render_all(const ExprCase& c) {
  // The check for an empty list is needed because taking element 0 of an empty vector is
  // undefined. An empty statement thus quotes an empty line.
  std::string stmt_line = split_lines(c.stmt).empty() ? "" : split_lines(c.stmt)[0];
  std::string all;
  for (const auto& e : c.expect) all += render(e, stmt_line);
  return all;
}

// Tells whether the row expects a failed compilation, which the test turns into an exit status of
// 1. One "!" entry is enough, wherever it stands in the list.
bool reports_error(const ExprCase& c) {
  for (const auto& e : c.expect)
    if (e[0] == '!') return true;
  return false;
}

// The same instruction with every register written as its bare number.
std::string bare(const std::string& e) {
  // Error reports and labels hold message text or label names, not registers, and pass through
  // unchanged.
  if (e[0] == '!' || e.rfind("C$", 0) == 0) return e;
  std::string s;
  for (size_t k = 0; k < e.size(); ++k) {
    // An R counts as a register when a digit follows and it opens the entry or comes after a
    // blank, a star or a comma. So the R's of "R8" and "*R14+" are dropped, while those in "ARR"
    // and "AP, R"-like names with a letter before or no digit after stay. The size test guards the
    // read of the next character, and the cast is there because isdigit is undefined for negative
    // values.
    bool reg = e[k] == 'R' && k + 1 < e.size() && isdigit(static_cast<unsigned char>(e[k + 1])) &&
               (k == 0 || e[k - 1] == ' ' || e[k - 1] == '*' || e[k - 1] == ',');
    // Drops the letter alone; the digits are copied by the following rounds. "LI R7,10" becomes
    // "LI 7,10", and entries such as "INV 8" or "S 8, 8", which carry no R in either mode, come
    // out the same.
    if (!reg) s += e[k];
  }
  return s;
}

// ---------------------------------------------------------------- the table

// Stack push written in line.
#define PUSH "DECT R14", "MOV R8, *R14"
// ABS sets the status bits by comparing R8 with zero, and taking the magnitude does not change
// whether the value is zero. JNE takes 2 bytes and "B @label" 4, so "$ + 6" jumps just past the
// branch; the short jump cannot reach far, the branch can. #n turns the argument into text and
// joins it to the literal: ABS_TEST(3) ends with "B @C$3".
#define ABS_TEST(n) "ABS R8", "JNE $ + 6", "B @C$" #n

// Globals shared by most rows.
#define KIT                          \
  "int x, y, a, b, c, d, i, j;\n"    \
  "int *p, *q;\n"                    \
  "char ch, *s, *t;\n"               \
  "int arr[5], m[3][10];\n"          \
  "char ca[6], cm[3][4];\n"          \
  "int *ap[4];\n"                    \
  "char *names[3], *argv[];\n"       \
  "int fp, gp;\n"                    \
  "int f();\n"

// Locals: li at 6 above the stack top, lp at 4, lc at 2, ls at 0.
#define LKIT "int li, *lp;\nchar lc, *ls;"
// Arguments: n at 8, cp at 6, ip at 4, cc at 2 (a char argument is an int).
#define AKIT "(n, cp, ip, cc)\nint n; char *cp; int *ip; char cc;"

// Globals that, with the function probe, fill the global table: x and 253
// names of the form g<n>.
const char* full_global_table() {
  // The string is static because the rows keep only the pointer from c_str(), which would dangle
  // if the text were built in a temporary. It is made once, on the first call, and so is ready
  // whenever the table is built.
  static const std::string text = [] {
    std::string t = "int x;\n";
    // The count is exact on purpose: x, 253 g names and probe make 255 globals, so that the
    // undeclared h in the two overflow rows finds no room. Another declaration in those rows, or a
    // lit_label above 1, adds names and moves the overflow to a different place.
    for (int k = 0; k < 253; ++k) t += "int g" + std::to_string(k) + ";\n";
    return t;
  }();
  return text.c_str();
}

// Cases: assignment, conditional.
std::vector<ExprCase> assignment_cases() {
  // A global target needs no preparation: the value is worked out in R8 and stored by name. For a
  // local or an indirect target the address is pushed before the right side is compiled, then
  // popped into R9. Char stores go through R10, which the rows take to point at the low byte of
  // R8. A conditional uses two labels, C$2 for the false part and C$3 for the end; a nested one
  // takes C$4 and C$5 before C$3 is written. The constant 0x8300 is 33536, printed as the signed
  // word 33536 - 65536 = -32000.
  return {
      {.name = "assign_global_from_global",
       .globals = "int x, y;",
       .stmt = "x = y;",
       .opts = R,
       .expect = {"MOV @Y, R8", "MOV R8, @X"},
       .bare_too = true},
      {.name = "assign_local_out_of_line_push",
       .locals = "int i;",
       .stmt = "i = 5;",
       .opts = R,
       .expect = {"MOV R14, R8", "BL R15", "LI R8, 5", "MOV *R14+, R9", "MOV R8, *R9"},
       .bare_too = true},
      {.name = "assign_char_through_char_pointer",
       .globals = "char c, *p;",
       .stmt = "c = *p;",
       .opts = R,
       .expect = {"MOV @P, R8", "MOVB *R8, R8", "SRL R8, R8", "MOVB *R10, @C"},
       .bare_too = true},
      {.name = "conditional_assigned",
       .globals = "int x, a, b, c;",
       .stmt = "x = a ? b : c;",
       .opts = R,
       .lit_label = 2,
       .expect = {"MOV @A, R8", "JNE $ + 6", "B @C$3", "MOV @B, R8", "B @C$4", "C$3",
                  "MOV @C, R8", "C$4", "MOV R8, @X"},
       .bare_too = true},
      {.name = "assign_chain_globals_zero",
       .globals = KIT,
       .stmt = "a = b = 0;",
       .expect = {"S 8, 8", "MOV R8, @B", "MOV R8, @A"},
       .bare_too = true},
      {.name = "assign_chain_locals_zero",
       .locals = "int i, j;",
       .stmt = "i = j = 0;",
       .expect = {"MOV R14, R8", "INCT R8", PUSH, "MOV R14, R8", "INCT R8", PUSH, "S 8, 8",
                  "MOV *R14+, R9", "MOV R8, *R9", "MOV *R14+, R9", "MOV R8, *R9"}},
      {.name = "assign_through_pointer_pushes_address",
       .globals = KIT,
       .stmt = "*p = x;",
       .expect = {"MOV @P, R8", PUSH, "MOV @X, R8", "MOV *R14+, R9", "MOV R8, *R9"}},
      {.name = "assign_int_to_global_char_stores_low_byte",
       .globals = KIT,
       .stmt = "ch = i;",
       .expect = {"MOV @I, R8", "MOVB *R10, @CH"},
       .bare_too = true},
      {.name = "assign_to_local_char",
       .globals = KIT,
       .locals = "char lc;",
       .stmt = "lc = x;",
       .expect = {"MOV R14, R8", PUSH, "MOV @X, R8", "MOV *R14+, R9", "MOVB *R10, *R9"},
       .bare_too = true},
      {.name = "assign_to_subscript",
       .globals = KIT,
       .stmt = "arr[i] = x;",
       .expect = {"LI R8, ARR", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8", PUSH, "MOV @X, R8",
                  "MOV *R14+, R9", "MOV R8, *R9"}},
      {.name = "assign_to_char_pointer_element",
       .globals = KIT,
       .stmt = "s[i] = ch;",
       .expect = {"MOV @S, R8", PUSH, "MOV @I, R8", "A *R14+, R8", PUSH, "CLR R8",
                  "MOVB @CH, *R10", "MOV *R14+, R9", "MOVB *R10, *R9"}},
      {.name = "fetch_through_constant_address",
       .globals = KIT,
       .stmt = "x = *0x8300;",
       .expect = {"LI R8, -32000", "MOV *R8, R8", "MOV R8, @X"}},
      {.name = "conditional_nested_in_false_branch",
       .globals = KIT,
       .stmt = "x = a ? b : c ? d : y;",
       .expect = {"MOV @A, R8", "JNE $ + 6", "B @C$2", "MOV @B, R8", "B @C$3", "C$2", "MOV @C, R8",
                  "JNE $ + 6", "B @C$4", "MOV @D, R8", "B @C$5", "C$4", "MOV @Y, R8", "C$5", "C$3",
                  "MOV R8, @X"}},
      {.name = "conditional_false_branch_takes_assignment",
       .globals = KIT,
       .stmt = "x = a ? b : y = c;",
       .expect = {"MOV @A, R8", "JNE $ + 6", "B @C$2", "MOV @B, R8", "B @C$3", "C$2", "MOV @C, R8",
                  "MOV R8, @Y", "C$3", "MOV R8, @X"}},
      {.name = "conditional_false_branch_takes_later_arguments",
       .globals = KIT,
       .stmt = "f(c ? a : b, d);",
       .expect = {"MOV @C, R8", "JNE $ + 6", "B @C$2", "MOV @A, R8", "B @C$3", "C$2", "MOV @B, R8",
                  "MOV @D, R8", "C$3", PUSH, "BL *R12", "DATA F", "INCT R14"}},
      {.name = "conditional_on_call_result_tests_with_abs",
       .globals = KIT,
       .stmt = "x = f() ? a : b;",
       .expect = {"BL *R12", "DATA F", ABS_TEST(2), "MOV @A, R8", "B @C$3", "C$2", "MOV @B, R8",
                  "C$3", "MOV R8, @X"}},
      {.name = "comma_list_in_parentheses_yields_last",
       .globals = KIT,
       .stmt = "x = (a, b);",
       .expect = {"MOV @B, R8", "MOV R8, @X"}},
      {.name = "comma_list_in_parentheses_calls_first",
       .globals = KIT,
       .stmt = "x = (f(), b);",
       .expect = {"BL *R12", "DATA F", "MOV @B, R8", "MOV R8, @X"}},

  };
}

// Cases: binary operators.
std::vector<ExprCase> binary_cases() {
  // The left operand is pushed, the right one is left in R8, and the operation pops the left. S
  // therefore computes right minus left, and NEG puts the sign right: for 7 - 3 it gives 3 - 7 =
  // -4, then 4. SZC clears bits where its source has ones, so "and" first inverts the pushed
  // operand. MPY leaves a 32-bit product in R8 and R9, and the low word has to be fetched from R9.
  // In the logical rows "JMP $ + 4" skips the 2-byte MOV that loads true from register 15.
  return {
      {.name = "or_bits",
       .globals = "int a, b, c;",
       .stmt = "a | b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "SOC *R14+, R8"},
       .bare_too = true},
      {.name = "and_bits",
       .globals = "int a, b, c;",
       .stmt = "a & b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "INV *R14", "SZC *R14+, R8"},
       .bare_too = true},
      {.name = "xor_bits",
       .globals = KIT,
       .stmt = "a ^ b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "XOR *R14+, R8"},
       .bare_too = true},
      {.name = "equal", .globals = KIT, .stmt = "a == b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "BL @C$EQ"}},
      {.name = "not_equal", .globals = KIT, .stmt = "a != b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "BL @C$NE"}},
      {.name = "less", .globals = KIT, .stmt = "a < b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "BL @C$LT"}},
      {.name = "less_equal", .globals = KIT, .stmt = "a <= b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "BL @C$LE"}},
      {.name = "greater", .globals = KIT, .stmt = "a>b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "BL @C$GT"}},
      {.name = "greater_equal", .globals = KIT, .stmt = "a>=b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "BL @C$GE"}},
      {.name = "shift_left", .globals = KIT, .stmt = "a << b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "BL @C$ASL"}},
      {.name = "shift_right", .globals = KIT, .stmt = "a>>b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "BL @C$ASR"}},
      {.name = "add", .globals = KIT, .stmt = "a + b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "A *R14+, R8"}},
      {.name = "subtract", .globals = KIT, .stmt = "a - b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "S *R14+, R8", "NEG R8"}, .bare_too = true},
      {.name = "multiply", .globals = KIT, .stmt = "a * b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "MPY *R14+, R8", "MOV R9, R8"},
       .bare_too = true},
      {.name = "divide", .globals = KIT, .stmt = "a / b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "BL @C$DIV"}},
      {.name = "remainder", .globals = KIT, .stmt = "a % b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "BL @C$REM"}},
      {.name = "logical_or",
       .globals = KIT,
       .stmt = "a || b;",
       .expect = {"MOV @A, R8", "JEQ $ + 6", "B @C$2", "MOV @B, R8", "JEQ $ + 6", "B @C$2",
                  "=S 8,8", "JMP $ + 4", "C$2", "=MOV 15,8"},
       .bare_too = true},
      {.name = "logical_and",
       .globals = KIT,
       .stmt = "a && b;",
       .expect = {"MOV @A, R8", "JNE $ + 6", "B @C$2", "MOV @B, R8", "JNE $ + 6", "B @C$2",
                  "=MOV 15,8", "JMP $ + 4", "C$2", "=S 8, 8"},
       .bare_too = true},
      {.name = "logical_or_of_three_takes_one_label",
       .globals = KIT,
       .stmt = "a || b || c;",
       .expect = {"MOV @A, R8", "JEQ $ + 6", "B @C$2", "MOV @B, R8", "JEQ $ + 6", "B @C$2",
                  "MOV @C, R8", "JEQ $ + 6", "B @C$2", "=S 8,8", "JMP $ + 4", "C$2", "=MOV 15,8"}},
      {.name = "logical_or_of_and_chain",
       .globals = "int a, b, c;",
       .stmt = "a || b && c;",
       .opts = R,
       .lit_label = 4,
       .expect = {"MOV @A, R8", "JEQ $ + 6", "B @C$5", "MOV @B, R8", "JNE $ + 6", "B @C$6",
                  "MOV @C, R8", "JNE $ + 6", "B @C$6", "=MOV 15,8", "JMP $ + 4", "C$6", "=S 8, 8",
                  "JEQ $ + 6", "B @C$5", "=S 8,8", "JMP $ + 4", "C$5", "=MOV 15,8"},
       .bare_too = true},

  };
}

// Cases: order and grouping.
std::vector<ExprCase> grouping_cases() {
  // The order of the operation lines shows how operands are grouped: the operator that binds
  // tightest is written first, and the number of pushes before it shows how many left operands are
  // waiting. A multiplication takes what follows it as its right operand, so a * b / c is a * (b /
  // c): with 7, 3 and 2 the division gives 1 and the product 7, where grouping to the left would
  // give 10. Division, remainder and subtraction group to the left.
  return {
      {.name = "multiply_takes_in_division_on_its_right",
       .globals = "int a, b, c;",
       .stmt = "a * b / c;",
       .opts = R,
       .expect = {"MOV @A, R8", "BL R15", "MOV @B, R8", "BL R15", "MOV @C, R8", "BL @C$DIV",
                  "MPY *R14+, R8", "MOV R9, R8"},
       .bare_too = true},
      {.name = "multiply_takes_in_remainder_on_its_right",
       .globals = KIT,
       .stmt = "a * b % c;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", PUSH, "MOV @C, R8", "BL @C$REM",
                  "MPY *R14+, R8", "MOV R9, R8"}},
      {.name = "division_then_multiply_groups_left",
       .globals = KIT,
       .stmt = "a / b * c;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "BL @C$DIV", PUSH, "MOV @C, R8",
                  "MPY *R14+, R8", "MOV R9, R8"}},
      {.name = "subtraction_groups_left",
       .globals = KIT,
       .stmt = "a - b - c;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "S *R14+, R8", "NEG R8", PUSH, "MOV @C, R8",
                  "S *R14+, R8", "NEG R8"}},
      {.name = "parentheses_group_right",
       .globals = KIT,
       .stmt = "a - (b - c);",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", PUSH, "MOV @C, R8", "S *R14+, R8", "NEG R8",
                  "S *R14+, R8", "NEG R8"}},
      {.name = "multiply_binds_tighter_than_add",
       .globals = KIT,
       .stmt = "a + b * c;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", PUSH, "MOV @C, R8", "MPY *R14+, R8",
                  "MOV R9, R8", "A *R14+, R8"}},
      {.name = "bit_levels_nest",
       .globals = KIT,
       .stmt = "a | b ^ c & d;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", PUSH, "MOV @C, R8", PUSH, "MOV @D, R8",
                  "INV *R14", "SZC *R14+, R8", "XOR *R14+, R8", "SOC *R14+, R8"}},
      {.name = "relation_binds_tighter_than_equality",
       .globals = KIT,
       .stmt = "a == b < c;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", PUSH, "MOV @C, R8", "BL @C$LT", "BL @C$EQ"}},
      {.name = "shift_binds_tighter_than_relation",
       .globals = KIT,
       .stmt = "a < b << c;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", PUSH, "MOV @C, R8", "BL @C$ASL", "BL @C$LT"}},
      {.name = "add_binds_tighter_than_shift",
       .globals = KIT,
       .stmt = "a << b + c;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", PUSH, "MOV @C, R8", "A *R14+, R8",
                  "BL @C$ASL"}},
      {.name = "less_then_negative_constant",
       .globals = KIT,
       .stmt = "a < -1;",
       .expect = {"MOV @A, R8", PUSH, "LI R8, 1", "NEG R8", "BL @C$LT"}},
      {.name = "unary_minus_binds_tighter_than_multiply",
       .globals = KIT,
       .stmt = "-a * b;",
       .expect = {"MOV @A, R8", "NEG R8", PUSH, "MOV @B, R8", "MPY *R14+, R8", "MOV R9, R8"}},
      {.name = "bit_or_before_logical_or",
       .globals = KIT,
       .stmt = "a | b || c;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "SOC *R14+, R8", "JEQ $ + 6", "B @C$2",
                  "MOV @C, R8", "JEQ $ + 6", "B @C$2", "=S 8,8", "JMP $ + 4", "C$2", "=MOV 15,8"}},
      {.name = "bit_and_before_logical_and",
       .globals = KIT,
       .stmt = "a & b && c;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "INV *R14", "SZC *R14+, R8", "JNE $ + 6",
                  "B @C$2", "MOV @C, R8", "JNE $ + 6", "B @C$2", "=MOV 15,8", "JMP $ + 4", "C$2",
                  "=S 8, 8"}},

  };
}

// Cases: pointers: scaling, unsigned compares.
std::vector<ExprCase> pointer_cases() {
  // Scaling is decided by the left operand and applied to the right one as "A R8, R8". For p + i
  // with i at 3 that adds 6 bytes; 1 + p is not scaled. Two int pointers are subtracted and the
  // result halved: 100 - 94 is 6 bytes, so 3 ints. An ordering test with a pointer or array on
  // either side calls an unsigned helper, because addresses from 0x8000 up are negative as signed
  // words and would sort below 0x7FFE. Equality does not depend on sign and has one helper.
  return {
      {.name = "int_pointer_plus_int_doubles",
       .globals = "int *p, *q, i;",
       .stmt = "p + i;",
       .opts = R | P,
       .expect = {"MOV @P, R8", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8"},
       .bare_too = true},
      {.name = "int_pointer_difference_halves",
       .globals = "int *p, *q, i;",
       .stmt = "p - q;",
       .opts = R | P,
       .expect = {"MOV @P, R8", PUSH, "MOV @Q, R8", "S *R14+, R8", "NEG R8", "SRA R8, 1"},
       .bare_too = true},
      {.name = "pointer_compare_is_unsigned",
       .globals = "int *p, *q, i;",
       .stmt = "p < q;",
       .opts = R,
       .expect = {"MOV @P, R8", "BL R15", "MOV @Q, R8", "BL @C$ULT"},
       .bare_too = true},
      {.name = "pointer_chain_scales_each_addition",
       .globals = KIT,
       .stmt = "p + 1 + 1;",
       .expect = {"MOV @P, R8", PUSH, "LI R8, 1", "A R8, R8", "A *R14+, R8", PUSH, "LI R8, 1",
                  "A R8, R8", "A *R14+, R8"}},
      {.name = "int_plus_pointer_is_not_scaled",
       .globals = KIT,
       .stmt = "1 + p;",
       .expect = {"LI R8, 1", PUSH, "MOV @P, R8", "A *R14+, R8"}},
      {.name = "int_pointer_minus_int_doubles",
       .globals = KIT,
       .stmt = "p - 1;",
       .expect = {"MOV @P, R8", PUSH, "LI R8, 1", "A R8, R8", "S *R14+, R8", "NEG R8"}},
      {.name = "int_pointer_minus_char_pointer_doubles",
       .globals = KIT,
       .stmt = "p - s;",
       .expect = {"MOV @P, R8", PUSH, "MOV @S, R8", "A R8, R8", "S *R14+, R8", "NEG R8"}},
      {.name = "int_minus_pointer_is_not_scaled",
       .globals = KIT,
       .stmt = "i - p;",
       .expect = {"MOV @I, R8", PUSH, "MOV @P, R8", "S *R14+, R8", "NEG R8"}},
      {.name = "pointer_difference_then_int_scales_again",
       .globals = KIT,
       .stmt = "p - q - 1;",
       .expect = {"MOV @P, R8", PUSH, "MOV @Q, R8", "S *R14+, R8", "NEG R8", "SRA R8, 1", PUSH,
                  "LI R8, 1", "A R8, R8", "S *R14+, R8", "NEG R8"}},
      {.name = "int_pointer_minus_pointer_element_halves",
       .globals = KIT,
       .stmt = "p - ap[i];",
       .expect = {"MOV @P, R8", PUSH, "LI R8, AP", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8",
                  "MOV *R8, R8", "S *R14+, R8", "NEG R8", "SRA R8, 1"}},
      {.name = "char_pointer_plus_int_unscaled",
       .globals = KIT,
       .stmt = "s + i;",
       .expect = {"MOV @S, R8", PUSH, "MOV @I, R8", "A *R14+, R8"}},
      {.name = "char_pointer_difference_unscaled",
       .globals = KIT,
       .stmt = "s - t;",
       .expect = {"MOV @S, R8", PUSH, "MOV @T, R8", "S *R14+, R8", "NEG R8"}},
      {.name = "int_array_plus_int_doubles",
       .globals = KIT,
       .stmt = "arr + 1;",
       .expect = {"LI R8, ARR", PUSH, "LI R8, 1", "A R8, R8", "A *R14+, R8"}},
      {.name = "char_array_plus_int_unscaled",
       .globals = KIT,
       .stmt = "ca + 1;",
       .expect = {"LI R8, CA", PUSH, "LI R8, 1", "A *R14+, R8"}},
      {.name = "local_pointer_plus_int_doubles",
       .locals = "int *lp;",
       .stmt = "lp + 1;",
       .expect = {"MOV R14, R8", "MOV *R8, R8", PUSH, "LI R8, 1", "A R8, R8", "A *R14+, R8"}},
      {.name = "pointer_element_plus_int_doubles",
       .globals = KIT,
       .stmt = "ap[i] + 1;",
       .expect = {"LI R8, AP", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8", PUSH,
                  "LI R8, 1", "A R8, R8", "A *R14+, R8"}},
      {.name = "char_pointer_element_plus_int_unscaled",
       .globals = KIT,
       .stmt = "names[i] + 1;",
       .expect = {"LI R8, NAMES", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8",
                  PUSH, "LI R8, 1", "A *R14+, R8"}},
      {.name = "char_pointer_compare_is_unsigned",
       .globals = KIT,
       .stmt = "s < t;",
       .expect = {"MOV @S, R8", PUSH, "MOV @T, R8", "BL @C$ULT"}},
      {.name = "pointer_less_equal_unsigned", .globals = KIT, .stmt = "p <= q;",
       .expect = {"MOV @P, R8", PUSH, "MOV @Q, R8", "BL @C$ULE"}},
      {.name = "pointer_greater_unsigned", .globals = KIT, .stmt = "p > q;",
       .expect = {"MOV @P, R8", PUSH, "MOV @Q, R8", "BL @C$UGT"}},
      {.name = "pointer_greater_equal_unsigned", .globals = KIT, .stmt = "p >= q;",
       .expect = {"MOV @P, R8", PUSH, "MOV @Q, R8", "BL @C$UGE"}},
      {.name = "pointer_equality_has_one_form", .globals = KIT, .stmt = "p == q;",
       .expect = {"MOV @P, R8", PUSH, "MOV @Q, R8", "BL @C$EQ"}},
      {.name = "pointer_inequality_has_one_form", .globals = KIT, .stmt = "p != q;",
       .expect = {"MOV @P, R8", PUSH, "MOV @Q, R8", "BL @C$NE"}},
      {.name = "int_compared_with_pointer_unsigned", .globals = KIT, .stmt = "i < p;",
       .expect = {"MOV @I, R8", PUSH, "MOV @P, R8", "BL @C$ULT"}},
      {.name = "pointer_compared_with_constant_unsigned", .globals = KIT, .stmt = "p > 0;",
       .expect = {"MOV @P, R8", PUSH, "S 8, 8", "BL @C$UGT"}},
      {.name = "array_compare_unsigned", .globals = KIT, .stmt = "arr < p;",
       .expect = {"LI R8, ARR", PUSH, "MOV @P, R8", "BL @C$ULT"}},
      {.name = "char_array_compare_unsigned", .globals = KIT, .stmt = "ca >= i;",
       .expect = {"LI R8, CA", PUSH, "MOV @I, R8", "BL @C$UGE"}},
      {.name = "local_array_compare_unsigned",
       .globals = KIT,
       .locals = "int lv[3];",
       .stmt = "lv < p;",
       .expect = {"MOV R14, R8", PUSH, "MOV @P, R8", "BL @C$ULT"}},
      {.name = "pointer_shift_stays_arithmetic", .globals = KIT, .stmt = "p >> 1;",
       .expect = {"MOV @P, R8", PUSH, "LI R8, 1", "BL @C$ASR"}},

  };
}

// Cases: what an operator's result describes.
std::vector<ExprCase> result_cases() {
  // These rows pin down what the compiler still knows about a value after an operator. Negation, a
  // step and an assignment keep the pointer description, so a following + 1 is doubled. A logical
  // chain drops it, and a conditional takes the description of its condition: in (c ? p : q) + 1
  // the int c makes the 1 stay unscaled. A fetch through a sum is chosen by the leftmost operand,
  // so *(s + 1) reads a byte and *(1 + s) a word.
  return {
      {.name = "negated_pointer_still_scales", .globals = KIT, .stmt = "-p + 1;",
       .expect = {"MOV @P, R8", "NEG R8", PUSH, "LI R8, 1", "A R8, R8", "A *R14+, R8"}},
      {.name = "stepped_pointer_still_scales", .globals = KIT, .stmt = "p++ + 1;",
       .expect = {"MOV @P, R8", "INCT @P", PUSH, "LI R8, 1", "A R8, R8", "A *R14+, R8"}},
      {.name = "assigned_pointer_still_scales", .globals = KIT, .stmt = "(p = q) + 1;",
       .expect = {"MOV @Q, R8", "MOV R8, @P", PUSH, "LI R8, 1", "A R8, R8", "A *R14+, R8"}},
      {.name = "logical_chain_forgets_pointer", .globals = KIT, .stmt = "(p && q) + 1;",
       .expect = {"MOV @P, R8", "JNE $ + 6", "B @C$2", "MOV @Q, R8", "JNE $ + 6", "B @C$2",
                  "=MOV 15,8", "JMP $ + 4", "C$2", "=S 8, 8", PUSH, "LI R8, 1", "A *R14+, R8"}},
      {.name = "conditional_describes_its_condition", .globals = KIT, .stmt = "(c ? p : q) + 1;",
       .expect = {"MOV @C, R8", "JNE $ + 6", "B @C$2", "MOV @P, R8", "B @C$3", "C$2", "MOV @Q, R8",
                  "C$3", PUSH, "LI R8, 1", "A *R14+, R8"}},
      {.name = "dereferenced_sum_fetches_by_leftmost_symbol", .globals = KIT, .stmt = "*(s + 1);",
       .expect = {"MOV @S, R8", PUSH, "LI R8, 1", "A *R14+, R8", "MOVB *R8, R8", "SRL R8, R8"}},
      {.name = "dereferenced_sum_without_leftmost_symbol_fetches_word", .globals = KIT,
       .stmt = "*(1 + s);",
       .expect = {"LI R8, 1", PUSH, "MOV @S, R8", "A *R14+, R8", "MOV *R8, R8"}},
      {.name = "dereferenced_call_fetches_word", .globals = KIT, .stmt = "*f();",
       .expect = {"BL *R12", "DATA F", "MOV *R8, R8"}},
      {.name = "parenthesised_lvalue_is_assigned", .globals = KIT, .stmt = "(a) = b;",
       .expect = {"MOV @B, R8", "MOV R8, @A"}},
      {.name = "second_call_after_call_by_name_calls_it_again", .globals = KIT, .stmt = "f()(x);",
       .expect = {"BL *R12", "DATA F", "MOV @X, R8", PUSH, "BL *R12", "DATA F", "INCT R14"}},
      {.name = "second_call_after_call_through_variable_calls_result", .globals = KIT,
       .stmt = "fp(x)(y);",
       .expect = {"MOV @FP, R8", "MOV R8, @C$CALL", "MOV @X, R8", PUSH, "BL @C$CIND", "INCT R14",
                  "MOV R8, @C$CALL", "MOV @Y, R8", PUSH, "BL @C$CIND", "INCT R14"}},
      {.name = "second_call_after_call_through_local_fetches_through_result",
       .globals = KIT,
       .locals = "int lf;",
       .stmt = "lf(x)(y);",
       .expect = {"MOV R14, R8", "MOV *R8, R8", "MOV R8, @C$CALL", "MOV @X, R8", PUSH,
                  "BL @C$CIND", "INCT R14", "MOV *R8, R8", "MOV R8, @C$CALL", "MOV @Y, R8", PUSH,
                  "BL @C$CIND", "INCT R14"}},
      {.name = "multiply_groups_right", .globals = KIT, .stmt = "a * b * c;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", PUSH, "MOV @C, R8", "MPY *R14+, R8",
                  "MOV R9, R8", "MPY *R14+, R8", "MOV R9, R8"}},
      {.name = "division_groups_left", .globals = KIT, .stmt = "a / b / c;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "BL @C$DIV", PUSH, "MOV @C, R8", "BL @C$DIV"}},
      {.name = "postfix_then_add_without_blanks", .globals = KIT, .stmt = "a+++b;",
       .expect = {"MOV @A, R8", "INC @A", PUSH, "MOV @B, R8", "A *R14+, R8"}},
      {.name = "bit_and_of_address", .globals = KIT, .stmt = "a & &x;",
       .expect = {"MOV @A, R8", PUSH, "LI R8, X", "INV *R14", "SZC *R14+, R8"}},
      {.name = "string_argument", .globals = KIT, .stmt = "f(\"hi\");",
       .expect = {"LI R8, C$1", PUSH, "BL *R12", "DATA F", "INCT R14"}},
      {.name = "post_increment_char_pointer_array_element", .globals = KIT, .stmt = "names[i]++;",
       .expect = {"LI R8, NAMES", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R9",
                  "INC *R8", "MOV R9, R8"}},

  };
}

// Cases: prefix and postfix steps.
std::vector<ExprCase> step_cases() {
  // Steps of globals act on memory by name: a postfix step loads the old value first, a prefix
  // step loads afterwards. For other targets R8 holds the address, and a postfix step keeps the
  // old value in R9. Int pointers step by two with INCT and DECT. AB uses the high byte of its
  // register operand, so >0100 adds 1 to a char and >FF00 adds -1. After a postfix char step the
  // shift by 8 moves the byte down and drops what was in the low half of R9. A char argument
  // occupies a word and steps as one.
  return {
      {.name = "pre_increment_global_int",
       .globals = "int i;",
       .stmt = "++i;",
       .expect = {"INC @I", "MOV @I, R8"},
       .bare_too = true},
      {.name = "post_increment_global_int",
       .globals = "int i;",
       .stmt = "i++;",
       .expect = {"MOV @I, R8", "INC @I"},
       .bare_too = true},
      {.name = "pre_decrement_global_int", .globals = KIT, .stmt = "--i;",
       .expect = {"DEC @I", "MOV @I, R8"}},
      {.name = "post_decrement_global_int", .globals = KIT, .stmt = "i--;",
       .expect = {"MOV @I, R8", "DEC @I"}},
      {.name = "post_decrement_global_int_pointer",
       .globals = "int *p;",
       .stmt = "p--;",
       .expect = {"MOV @P, R8", "DECT @P"},
       .bare_too = true},
      {.name = "post_increment_global_int_pointer", .globals = KIT, .stmt = "p++;",
       .expect = {"MOV @P, R8", "INCT @P"}},
      {.name = "pre_increment_global_int_pointer", .globals = KIT, .stmt = "++p;",
       .expect = {"INCT @P", "MOV @P, R8"}},
      {.name = "post_increment_global_char_pointer", .globals = KIT, .stmt = "s++;",
       .expect = {"MOV @S, R8", "INC @S"}},
      {.name = "pre_decrement_global_char_pointer", .globals = KIT, .stmt = "--s;",
       .expect = {"DEC @S", "MOV @S, R8"}},
      {.name = "post_increment_global_char",
       .globals = "char ch;",
       .stmt = "ch++;",
       .expect = {"CLR R8", "MOVB @CH, *R10", "LI R7, >0100", "AB R7, @CH"},
       .bare_too = true},
      {.name = "pre_increment_global_char", .globals = KIT, .stmt = "++ch;",
       .expect = {"LI R7, >0100", "AB R7, @CH", "CLR R8", "MOVB @CH, *R10"}},
      {.name = "pre_decrement_global_char", .globals = KIT, .stmt = "--ch;",
       .expect = {"LI R7, >FF00", "AB R7, @CH", "CLR R8", "MOVB @CH, *R10"}},
      {.name = "post_decrement_local_char",
       .locals = "char c; int d, e;",
       .stmt = "c--;",
       .expect = {"MOV R14, R8", "AI R8, 4", "MOVB *R8, R9", "LI R7, >FF00", "AB R7, *R8",
                  "MOV R9, R8", "SRL R8, R8"},
       .bare_too = true},
      {.name = "post_increment_local_int", .locals = LKIT, .stmt = "li++;",
       .expect = {"MOV R14, R8", "AI R8, 6", "MOV *R8, R9", "INC *R8", "MOV R9, R8"},
       .bare_too = true},
      {.name = "pre_decrement_local_int", .locals = LKIT, .stmt = "--li;",
       .expect = {"MOV R14, R8", "AI R8, 6", "DEC *R8", "MOV *R8, R8"}},
      {.name = "post_increment_local_int_pointer", .locals = LKIT, .stmt = "lp++;",
       .expect = {"MOV R14, R8", "AI R8, 4", "MOV *R8, R9", "INCT *R8", "MOV R9, R8"}},
      {.name = "pre_increment_local_int_pointer", .locals = LKIT, .stmt = "++lp;",
       .expect = {"MOV R14, R8", "AI R8, 4", "INCT *R8", "MOV *R8, R8"}},
      {.name = "pre_increment_local_char", .locals = LKIT, .stmt = "++lc;",
       .expect = {"MOV R14, R8", "INCT R8", "LI R7, >0100", "AB R7, *R8", "MOVB *R8, R8",
                  "SRL R8, R8"},
       .bare_too = true},
      {.name = "post_increment_local_char", .locals = LKIT, .stmt = "lc++;",
       .expect = {"MOV R14, R8", "INCT R8", "MOVB *R8, R9", "LI R7, >0100", "AB R7, *R8",
                  "MOV R9, R8", "SRL R8, R8"}},
      {.name = "post_decrement_local_char_pointer", .locals = LKIT, .stmt = "ls--;",
       .expect = {"MOV R14, R8", "MOV *R8, R9", "DEC *R8", "MOV R9, R8"}},
      {.name = "post_increment_argument_int", .header = AKIT, .stmt = "n++;",
       .expect = {"MOV R14, R8", "AI R8, 8", "MOV *R8, R9", "INC *R8", "MOV R9, R8"}},
      {.name = "post_increment_argument_char_pointer", .header = AKIT, .stmt = "cp++;",
       .expect = {"MOV R14, R8", "AI R8, 6", "MOV *R8, R9", "INC *R8", "MOV R9, R8"}},
      {.name = "post_increment_argument_int_pointer", .header = AKIT, .stmt = "ip++;",
       .expect = {"MOV R14, R8", "AI R8, 4", "MOV *R8, R9", "INCT *R8", "MOV R9, R8"}},
      {.name = "char_argument_steps_as_a_word", .header = AKIT, .stmt = "cc++;",
       .expect = {"MOV R14, R8", "INCT R8", "MOV *R8, R9", "INC *R8", "MOV R9, R8"}},
      {.name = "post_increment_through_char_pointer", .globals = KIT, .stmt = "(*s)++;",
       .expect = {"MOV @S, R8", "MOVB *R8, R9", "LI R7, >0100", "AB R7, *R8", "MOV R9, R8",
                  "SRL R8, R8"}},
      {.name = "post_increment_char_pointer_element", .globals = KIT, .stmt = "s[i]++;",
       .expect = {"MOV @S, R8", PUSH, "MOV @I, R8", "A *R14+, R8", "MOVB *R8, R9",
                  "LI R7, >0100", "AB R7, *R8", "MOV R9, R8", "SRL R8, R8"}},
      {.name = "post_increment_through_int_pointer", .globals = KIT, .stmt = "(*p)++;",
       .expect = {"MOV @P, R8", "MOV *R8, R9", "INC *R8", "MOV R9, R8"}},
      {.name = "pre_increment_through_int_pointer", .globals = KIT, .stmt = "++*p;",
       .expect = {"MOV @P, R8", "INC *R8", "MOV *R8, R8"}},
      {.name = "post_decrement_int_pointer_element", .globals = KIT, .stmt = "p[i]--;",
       .expect = {"MOV @P, R8", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R9",
                  "DEC *R8", "MOV R9, R8"}},
      {.name = "post_increment_pointer_array_element_steps_two", .globals = KIT, .stmt = "ap[i]++;",
       .expect = {"LI R8, AP", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R9",
                  "INCT *R8", "MOV R9, R8"}},
      {.name = "pre_decrement_char_array_element", .globals = KIT, .stmt = "--ca[1];",
       .expect = {"LI R8, CA", PUSH, "LI R8, 1", "A *R14+, R8", "LI R7, >FF00", "AB R7, *R8",
                  "MOVB *R8, R8", "SRL R8, R8"}},
      {.name = "fetch_after_post_increment_of_pointer", .globals = KIT, .stmt = "*p++;",
       .expect = {"MOV @P, R8", "INCT @P", "MOV *R8, R8"}},

  };
}

// Cases: unary operators.
std::vector<ExprCase> unary_cases() {
  // In "SRL R8, R8" the second operand is the shift count: R8 stands for the number 8, as the bare
  // form "SRL 8, 8" shows. The shift moves a byte fetched by MOVB from the high half of R8 to the
  // low half and clears the high half. "INV 8" has no R in either mode, so it must not be written
  // as "INV R8". The address of a symbol stops before the fetch, and a sum on it scales by the
  // symbol's type, or as for ints when there is no symbol.
  return {
      {.name = "negate", .globals = "int x;", .stmt = "-x;",
       .expect = {"MOV @X, R8", "NEG R8"}, .bare_too = true},
      {.name = "complement_has_bare_register", .globals = "int x;", .stmt = "~x;",
       .expect = {"MOV @X, R8", "INV 8"}, .bare_too = true},
      {.name = "logical_not", .globals = "int x;", .stmt = "!x;",
       .expect = {"MOV @X, R8", "BL @C$LNEG"}, .bare_too = true},
      {.name = "double_negation", .globals = KIT, .stmt = "- -x;",
       .expect = {"MOV @X, R8", "NEG R8", "NEG R8"}},
      {.name = "logical_not_of_local", .locals = LKIT, .stmt = "!li;",
       .expect = {"MOV R14, R8", "AI R8, 6", "MOV *R8, R8", "BL @C$LNEG"}},
      {.name = "dereference_int_pointer", .globals = KIT, .stmt = "*p;",
       .expect = {"MOV @P, R8", "MOV *R8, R8"}},
      {.name = "dereference_char_pointer", .globals = KIT, .stmt = "*s;",
       .expect = {"MOV @S, R8", "MOVB *R8, R8", "SRL R8, R8"}},
      {.name = "dereference_local_int_pointer", .locals = LKIT, .stmt = "*lp;",
       .expect = {"MOV R14, R8", "AI R8, 4", "MOV *R8, R8", "MOV *R8, R8"}},
      {.name = "dereference_local_char_pointer", .locals = LKIT, .stmt = "*ls;",
       .expect = {"MOV R14, R8", "MOV *R8, R8", "MOVB *R8, R8", "SRL R8, R8"}},
      {.name = "dereference_char_pointer_array_fetches_byte", .globals = KIT, .stmt = "*names;",
       .expect = {"LI R8, NAMES", "MOVB *R8, R8", "SRL R8, R8"}},
      {.name = "subscript_of_char_pointer_array_fetches_word", .globals = KIT, .stmt = "names[0];",
       .expect = {"LI R8, NAMES", PUSH, "S 8, 8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}},
      {.name = "dereference_unsized_pointer_array_fetches_byte", .globals = KIT, .stmt = "*argv;",
       .expect = {"MOV @ARGV, R8", "MOVB *R8, R8", "SRL R8, R8"}},
      {.name = "address_of_global_int", .globals = KIT, .stmt = "q = &x;",
       .expect = {"LI R8, X", "MOV R8, @Q"}},
      {.name = "address_of_local_int", .globals = KIT, .locals = "int li;", .stmt = "q = &li;",
       .expect = {"MOV R14, R8", "MOV R8, @Q"}},
      {.name = "address_of_array_element", .globals = KIT, .stmt = "p = &arr[0];",
       .expect = {"LI R8, ARR", PUSH, "S 8, 8", "A R8, R8", "A *R14+, R8", "MOV R8, @P"}},
      {.name = "address_of_dereference", .globals = KIT, .stmt = "q = &*p;",
       .expect = {"MOV @P, R8", "MOV R8, @Q"}},
      {.name = "address_of_local_int_points_at_ints", .locals = "int li;", .stmt = "&li + 1;",
       .expect = {"MOV R14, R8", PUSH, "LI R8, 1", "A R8, R8", "A *R14+, R8"}},
      {.name = "address_of_global_char_points_at_chars", .globals = KIT, .stmt = "&ch + 1;",
       .expect = {"LI R8, CH", PUSH, "LI R8, 1", "A *R14+, R8"}},
      {.name = "address_without_symbol_points_at_ints", .globals = KIT, .stmt = "&*0x8300 + 1;",
       .expect = {"LI R8, -32000", PUSH, "LI R8, 1", "A R8, R8", "A *R14+, R8"}},
      {.name = "dereference_of_address_of_char", .globals = KIT, .stmt = "*&ch;",
       .expect = {"LI R8, CH", "MOVB *R8, R8", "SRL R8, R8"}},

  };
}

// Cases: subscripts.
std::vector<ExprCase> subscript_cases() {
  // The base address is pushed, the index is doubled for word elements, and the sum is fetched.
  // With two dimensions the row number is multiplied by the column count: "MPY R8, R7" leaves its
  // product in R7 and R8, so the low word is already in R8 and no move follows. m[2][3] with 10
  // columns is (2 * 10 + 3) * 2 = 46 bytes past m. The pushed base also shifts locals: in arr[li]
  // the variable at offset 0 is reached at offset 2.
  return {
      {.name = "subscript_int_array",
       .globals = "int a[5], i;",
       .stmt = "a[i];",
       .expect = {"LI R8, A", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"},
       .bare_too = true},
      {.name = "subscript_two_dimensions",
       .globals = "int m[5][10], i, j;",
       .stmt = "m[i][j];",
       .expect = {"LI R8, M", PUSH, "MOV @I, R8", "=LI R7,10", "MPY R8, R7", PUSH, "MOV @J, R8",
                  "A *R14+, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"},
       .bare_too = true},
      {.name = "subscript_char_array", .globals = KIT, .stmt = "ca[i];",
       .expect = {"LI R8, CA", PUSH, "MOV @I, R8", "A *R14+, R8", "MOVB *R8, R8", "SRL R8, R8"}},
      {.name = "subscript_int_pointer", .globals = KIT, .stmt = "p[i];",
       .expect = {"MOV @P, R8", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}},
      {.name = "subscript_char_pointer", .globals = KIT, .stmt = "s[1];",
       .expect = {"MOV @S, R8", PUSH, "LI R8, 1", "A *R14+, R8", "MOVB *R8, R8", "SRL R8, R8"}},
      {.name = "subscript_two_dimensions_char", .globals = KIT, .stmt = "cm[i][j];",
       .expect = {"LI R8, CM", PUSH, "MOV @I, R8", "=LI R7,4", "MPY R8, R7", PUSH, "MOV @J, R8",
                  "A *R14+, R8", "A *R14+, R8", "MOVB *R8, R8", "SRL R8, R8"}},
      {.name = "subscript_pointer_array", .globals = KIT, .stmt = "ap[i];",
       .expect = {"LI R8, AP", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}},
      {.name = "dereference_pointer_array_element", .globals = KIT, .stmt = "*ap[i];",
       .expect = {"LI R8, AP", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8",
                  "MOV *R8, R8"}},
      {.name = "subscript_unsized_pointer_array", .globals = KIT, .stmt = "argv[i];",
       .expect = {"MOV @ARGV, R8", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}},
      {.name = "subscript_local_array",
       .globals = KIT,
       .locals = "int lv[3];",
       .stmt = "lv[i];",
       .expect = {"MOV R14, R8", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}},
      {.name = "subscript_local_two_dimensions",
       .globals = KIT,
       .locals = "int lm[2][3];",
       .stmt = "lm[i][j];",
       .expect = {"MOV R14, R8", PUSH, "MOV @I, R8", "=LI R7,3", "MPY R8, R7", PUSH, "MOV @J, R8",
                  "A *R14+, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}},
      {.name = "subscript_local_char_pointer", .locals = LKIT, .stmt = "ls[1];",
       .expect = {"MOV R14, R8", "MOV *R8, R8", PUSH, "LI R8, 1", "A *R14+, R8", "MOVB *R8, R8",
                  "SRL R8, R8"}},
      {.name = "subscript_local_pointer_array",
       .locals = "int *lap[3];",
       .stmt = "lap[1];",
       .expect = {"MOV R14, R8", PUSH, "LI R8, 1", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}},
      {.name = "subscript_argument_array",
       .header = "(v)\nint v[];",
       .stmt = "v[1];",
       .expect = {"MOV R14, R8", "INCT R8", "MOV *R8, R8", PUSH, "LI R8, 1", "A R8, R8",
                  "A *R14+, R8", "MOV *R8, R8"}},
      {.name = "subscript_argument_two_dimensions",
       .globals = KIT,
       .header = "(am)\nint am[][10];",
       .stmt = "am[i][j];",
       .expect = {"MOV R14, R8", "INCT R8", "MOV *R8, R8", PUSH, "MOV @I, R8", "=LI R7,10",
                  "MPY R8, R7", PUSH, "MOV @J, R8", "A *R14+, R8", "A R8, R8", "A *R14+, R8",
                  "MOV *R8, R8"}},
      {.name = "subscript_index_local_counts_pushed_base",
       .globals = KIT,
       .locals = "int li;",
       .stmt = "arr[li];",
       .expect = {"LI R8, ARR", PUSH, "MOV R14, R8", "INCT R8", "MOV *R8, R8", "A R8, R8",
                  "A *R14+, R8", "MOV *R8, R8"}},

  };
}

// Cases: calls.
std::vector<ExprCase> call_cases() {
  // Arguments are pushed from left to right and removed by the caller: nothing for none, INCT R14
  // for one word, AI R14 with twice the count for more. A call by name has the function's address
  // as a DATA word behind the BL. For a call through a value the address is stored in C$CALL
  // before the arguments are compiled. An argument that itself makes such a call would overwrite
  // it, so the outer address is pushed first and popped back once the inner call's arguments are
  // gone.
  return {
      {.name = "call_with_two_arguments_out_of_line_push",
       .globals = "int a;\nint f();",
       .stmt = "f(a, 1);",
       .opts = R | A,
       .expect = {"MOV @A, R8", "BL R15 *   Stack Push", "LI R8, 1 *   Immediate Value",
                  "BL R15 *   Stack Push", "BL *R12 *   Call A Function", "DATA F", "AI R14, 4"},
       .bare_too = true},
      {.name = "call_through_variable",
       .globals = "int fp, x, y;",
       .stmt = "fp(x, y);",
       .opts = R,
       .expect = {"MOV @FP, R8", "MOV R8, @C$CALL", "MOV @X, R8", "BL R15", "MOV @Y, R8",
                  "BL R15", "BL @C$CIND", "AI R14, 4"},
       .bare_too = true},
      {.name = "call_without_arguments", .globals = KIT, .stmt = "f();",
       .expect = {"BL *R12", "DATA F"}, .bare_too = true},
      {.name = "call_with_one_argument_restores_with_inct", .globals = KIT, .stmt = "f(a);",
       .expect = {"MOV @A, R8", PUSH, "BL *R12", "DATA F", "INCT R14"}},
      {.name = "call_with_three_arguments_in_order", .globals = KIT, .stmt = "f(a, b, c);",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", PUSH, "MOV @C, R8", PUSH, "BL *R12", "DATA F",
                  "AI R14, 6"}},
      {.name = "call_pushes_char_argument_as_word", .globals = KIT, .stmt = "f(ch);",
       .expect = {"CLR R8", "MOVB @CH, *R10", PUSH, "BL *R12", "DATA F", "INCT R14"}},
      {.name = "call_of_undeclared_name", .globals = KIT, .stmt = "h(1);",
       .expect = {"LI R8, 1", PUSH, "BL *R12", "DATA H", "INCT R14"}},
      {.name = "call_as_argument", .globals = KIT, .stmt = "f(f(a));",
       .expect = {"MOV @A, R8", PUSH, "BL *R12", "DATA F", "INCT R14", PUSH, "BL *R12", "DATA F",
                  "INCT R14"}},
      {.name = "call_arguments_track_stack_level",
       .globals = KIT,
       .locals = "int li;",
       .stmt = "f(li, li);",
       .expect = {"MOV R14, R8", "MOV *R8, R8", PUSH, "MOV R14, R8", "INCT R8", "MOV *R8, R8",
                  PUSH, "BL *R12", "DATA F", "AI R14, 4"}},
      {.name = "call_result_in_expression", .globals = KIT, .stmt = "x = f() + 1;",
       .expect = {"BL *R12", "DATA F", PUSH, "LI R8, 1", "A *R14+, R8", "MOV R8, @X"}},
      {.name = "call_through_variable_no_arguments", .globals = KIT, .stmt = "fp();",
       .expect = {"MOV @FP, R8", "MOV R8, @C$CALL", "BL @C$CIND"}},
      {.name = "call_through_local_variable",
       .globals = KIT,
       .locals = "int lf;",
       .stmt = "lf(x);",
       .expect = {"MOV R14, R8", "MOV *R8, R8", "MOV R8, @C$CALL", "MOV @X, R8", PUSH,
                  "BL @C$CIND", "INCT R14"}},
      {.name = "call_through_pointer_array_element", .globals = KIT, .stmt = "ap[i](x);",
       .expect = {"LI R8, AP", PUSH, "MOV @I, R8", "A R8, R8", "A *R14+, R8", "MOV *R8, R8",
                  "MOV R8, @C$CALL", "MOV @X, R8", PUSH, "BL @C$CIND", "INCT R14"}},
      {.name = "call_through_constant_address", .globals = KIT, .stmt = "0x8300(x);",
       .expect = {"LI R8, -32000", "MOV R8, @C$CALL", "MOV @X, R8", PUSH, "BL @C$CIND",
                  "INCT R14"}},
      {.name = "call_through_dereferenced_variable", .globals = KIT, .stmt = "(*fp)(x);",
       .expect = {"MOV @FP, R8", "MOV *R8, R8", "MOV R8, @C$CALL", "MOV @X, R8", PUSH,
                  "BL @C$CIND", "INCT R14"}},
      {.name = "nested_calls_through_variables_keep_outer_address",
       .globals = KIT,
       .stmt = "fp(gp(1));",
       .expect = {"MOV @FP, R8", "MOV R8, @C$CALL", "MOV @GP, R8", "DECT R14", "MOV @C$CALL, *R14",
                  "MOV R8, @C$CALL", "LI R8, 1", PUSH, "BL @C$CIND", "INCT R14",
                  "MOV *R14+, @C$CALL", PUSH, "BL @C$CIND", "INCT R14"}},

  };
}

// Cases: operands of every identity.
std::vector<ExprCase> operand_cases() {
  // A scalar is fetched, a sized array gives its address, and an array declared with empty
  // brackets is treated as a variable that holds an address, so its value is fetched. An
  // undeclared name is taken for a function and loads its address. A local is reached by copying
  // R14 and adding its offset: no line for 0, INCT for 2 and AI for larger ones.
  return {
      {.name = "operand_global_pointer", .globals = KIT, .stmt = "x = p;",
       .expect = {"MOV @P, R8", "MOV R8, @X"}},
      {.name = "operand_global_char", .globals = KIT, .stmt = "x = ch;",
       .expect = {"CLR R8", "MOVB @CH, *R10", "MOV R8, @X"}, .bare_too = true},
      {.name = "operand_global_array_gives_address", .globals = KIT, .stmt = "x = arr;",
       .expect = {"LI R8, ARR", "MOV R8, @X"}},
      {.name = "operand_global_pointer_array_gives_address", .globals = KIT, .stmt = "x = ap;",
       .expect = {"LI R8, AP", "MOV R8, @X"}},
      {.name = "operand_global_unsized_pointer_array_is_fetched", .globals = KIT, .stmt = "x = argv;",
       .expect = {"MOV @ARGV, R8", "MOV R8, @X"}},
      {.name = "operand_function_name_gives_address", .globals = KIT, .stmt = "x = f;",
       .expect = {"LI R8, F", "MOV R8, @X"}},
      {.name = "operand_undeclared_name_gives_function_address", .globals = KIT, .stmt = "x = h;",
       .expect = {"LI R8, H", "MOV R8, @X"}},
      {.name = "operand_local_int", .globals = KIT, .locals = "int li;", .stmt = "x = li;",
       .expect = {"MOV R14, R8", "MOV *R8, R8", "MOV R8, @X"}},
      {.name = "operand_local_char", .globals = KIT, .locals = "char lc;", .stmt = "x = lc;",
       .expect = {"MOV R14, R8", "MOVB *R8, R8", "SRL R8, R8", "MOV R8, @X"}},
      {.name = "operand_local_pointer", .globals = KIT, .locals = "int *lp;", .stmt = "x = lp;",
       .expect = {"MOV R14, R8", "MOV *R8, R8", "MOV R8, @X"}},
      {.name = "operand_local_array_gives_address", .globals = KIT, .locals = "int lv[3];",
       .stmt = "x = lv;", .expect = {"MOV R14, R8", "MOV R8, @X"}},
      {.name = "operand_local_unsized_array_is_a_pointer", .globals = KIT, .locals = "int lu[];",
       .stmt = "x = lu;", .expect = {"MOV R14, R8", "MOV *R8, R8", "MOV R8, @X"}},
      {.name = "operand_local_unsized_pointer_array_is_fetched",
       .globals = KIT,
       .locals = "char *lw[];",
       .stmt = "x = lw;",
       .expect = {"MOV R14, R8", "MOV *R8, R8", "MOV R8, @X"}},
      {.name = "operand_argument_int", .globals = KIT, .header = "(n)\nint n;", .stmt = "x = n;",
       .expect = {"MOV R14, R8", "INCT R8", "MOV *R8, R8", "MOV R8, @X"}},
      {.name = "operand_argument_array_is_a_pointer",
       .globals = KIT,
       .header = "(v)\nint v[];",
       .stmt = "x = v;",
       .expect = {"MOV R14, R8", "INCT R8", "MOV *R8, R8", "MOV R8, @X"}},
      {.name = "operand_locals_offsets_follow_declarations",
       .globals = KIT,
       .locals = "int l1; char lbuf[5]; int l2;",
       .stmt = "x = l1 + lbuf[1];",
       .expect = {"MOV R14, R8", "AI R8, 8", "MOV *R8, R8", PUSH, "MOV R14, R8", "AI R8, 4", PUSH,
                  "LI R8, 1", "A *R14+, R8", "MOVB *R8, R8", "SRL R8, R8", "A *R14+, R8",
                  "MOV R8, @X"}},

  };
}

// Cases: constants, strings, macros.
std::vector<ExprCase> constant_cases() {
  // Zero is made by subtracting R8 from itself and other numbers by LI. 'AB' packs two characters
  // into a word, 65 * 256 + 66 = 16706. 0xFFFF prints as -1, 017 is read as decimal 17, and -1 is
  // a load of 1 followed by NEG. A string takes its characters plus a terminator, so "cd" after
  // "ab" starts at C$1+3, and an escape counts as one character. A macro's number comes from its
  // leading decimal digits: HEXM, defined as 0x10, loads 0.
  return {
      {.name = "constant_loads",
       .globals = KIT,
       .pre = "\"abcdefghijk\";",
       .stmt = "10;\n0;\n0x1F;\n'AB';\n-1;\n\"s\";",
       .opts = R,
       .lit_label = 7,
       .expect = {"LI R8, 10", "S 8, 8", "LI R8, 31", "LI R8, 16706", "LI R8, 1", "NEG R8",
                  "LI R8, C$7+12"},
       .bare_too = true},
      {.name = "string_at_pool_start",
       .globals = KIT,
       .stmt = "\"s\";",
       .opts = R,
       .lit_label = 7,
       .expect = {"LI R8, C$7"},
       .bare_too = true},
      {.name = "constant_loads_with_comments",
       .globals = KIT,
       .pre = "\"abcdefghijk\";",
       .stmt = "10;\n0;\n\"s\";",
       .opts = R | A,
       .lit_label = 7,
       .expect = {"LI R8, 10 *   Immediate Value", "S 8, 8 *   Clear Primary Register",
                  "LI R8, C$7+12 *   Immediate Value"},
       .bare_too = true},
      {.name = "constant_forms",
       .globals = KIT,
       .stmt = "0x1F;\n31;\n0xFFFF;\n0x8000;\n32768;\n017;\n'A';\n'\\101';\n'\\n';\n'';\n-5;",
       .expect = {"LI R8, 31", "LI R8, 31", "LI R8, -1", "LI R8, 32768", "LI R8, 32768",
                  "LI R8, 17", "LI R8, 65", "LI R8, 65", "LI R8, 10", "S 8, 8", "LI R8, 5",
                  "NEG R8"}},
      {.name = "zero_assigned_with_clear", .globals = KIT, .stmt = "x = 0;",
       .expect = {"S 8, 8", "MOV R8, @X"}},
      {.name = "strings_follow_in_pool",
       .globals = KIT,
       .stmt = "s = \"ab\";\nt = \"cd\";",
       .expect = {"LI R8, C$1", "MOV R8, @S", "LI R8, C$1+3", "MOV R8, @T"}},
      {.name = "string_escape_takes_one_byte",
       .globals = KIT,
       .stmt = "s = \"a\\nb\";\nt = \"c\";",
       .expect = {"LI R8, C$1", "MOV R8, @S", "LI R8, C$1+4", "MOV R8, @T"}},
      {.name = "macro_name_as_number", .globals = KIT "#define N 10\n", .stmt = "x = N;",
       .expect = {"LI R8, 10", "MOV R8, @X"}},
      {.name = "macro_in_subscript", .globals = KIT "#define N 3\n", .stmt = "arr[N];",
       .expect = {"LI R8, ARR", PUSH, "LI R8, 3", "A R8, R8", "A *R14+, R8", "MOV *R8, R8"}},
      {.name = "empty_macro_is_a_function_name", .globals = KIT "#define EMPTY\n",
       .stmt = "x = EMPTY;", .expect = {"LI R8, EMPTY", "MOV R8, @X"}},
      {.name = "macro_without_leading_digits_is_zero",
       .globals = KIT "#define HEXM 0x10\n#define MINUS -1\n",
       .stmt = "x = HEXM;\ny = MINUS;",
       .expect = {"S 8, 8", "MOV R8, @X", "S 8, 8", "MOV R8, @Y"}},
      {.name = "global_hides_macro", .globals = "#define y 5\nint x, y;", .stmt = "x = y;",
       .expect = {"MOV @Y, R8", "MOV R8, @X"}},
      {.name = "local_hides_macro",
       .globals = KIT "#define li 7\n",
       .locals = "int li;",
       .stmt = "x = li;",
       .expect = {"MOV R14, R8", "MOV *R8, R8", "MOV R8, @X"}},

  };
}

// Cases: status bits: when ABS is written.
std::vector<ExprCase> status_cases() {
  // A condition may jump at once when the last instruction set the status bits from the value in
  // R8; otherwise ABS is needed. After a call the bits say nothing about the result. After i++ on
  // a global they describe the stepped variable: with i at -1, INC leaves 0 and "equal", yet R8
  // holds -1, which is true. A local's postfix step ends by moving the old value into R8 and needs
  // no ABS. If one branch of a conditional ends in a call, the test after the join needs it for
  // both.
  return {
      {.name = "condition_plain_variable", .globals = KIT, .stmt = "if (x) ;",
       .expect = {"MOV @X, R8", "JNE $ + 6", "B @C$2", "C$2"}},
      {.name = "condition_call_tested_with_abs", .globals = KIT, .stmt = "if (f()) ;",
       .expect = {"BL *R12", "DATA F", ABS_TEST(2), "C$2"}, .bare_too = true},
      {.name = "condition_call_through_variable_tested_with_abs",
       .globals = KIT,
       .stmt = "if (fp(x)) ;",
       .expect = {"MOV @FP, R8", "MOV R8, @C$CALL", "MOV @X, R8", PUSH, "BL @C$CIND", "INCT R14",
                  ABS_TEST(2), "C$2"}},
      {.name = "condition_post_increment_of_global_tested_with_abs",
       .globals = KIT,
       .stmt = "if (i++) ;",
       .expect = {"MOV @I, R8", "INC @I", ABS_TEST(2), "C$2"}},
      {.name = "condition_pre_increment_of_global_tested_directly",
       .globals = KIT,
       .stmt = "if (++i) ;",
       .expect = {"INC @I", "MOV @I, R8", "JNE $ + 6", "B @C$2", "C$2"}},
      {.name = "condition_post_decrement_of_global_char_tested_with_abs",
       .globals = KIT,
       .stmt = "if (ch--) ;",
       .expect = {"CLR R8", "MOVB @CH, *R10", "LI R7, >FF00", "AB R7, @CH", ABS_TEST(2), "C$2"}},
      {.name = "condition_post_increment_of_local_tested_directly",
       .locals = "int li;",
       .stmt = "if (li++) ;",
       .expect = {"MOV R14, R8", "MOV *R8, R9", "INC *R8", "MOV R9, R8", "JNE $ + 6", "B @C$2",
                  "C$2"}},
      {.name = "condition_assigned_call_tested_directly", .globals = KIT, .stmt = "if (x = f()) ;",
       .expect = {"BL *R12", "DATA F", "MOV R8, @X", "JNE $ + 6", "B @C$2", "C$2"}},
      {.name = "condition_call_plus_one_tested_directly", .globals = KIT, .stmt = "if (f() + 1) ;",
       .expect = {"BL *R12", "DATA F", PUSH, "LI R8, 1", "A *R14+, R8", "JNE $ + 6", "B @C$2",
                  "C$2"}},
      {.name = "condition_negated_call_tested_directly", .globals = KIT, .stmt = "if (!f()) ;",
       .expect = {"BL *R12", "DATA F", "BL @C$LNEG", "JNE $ + 6", "B @C$2", "C$2"}},
      {.name = "condition_parenthesised_call_tested_with_abs", .globals = KIT,
       .stmt = "if ((f())) ;", .expect = {"BL *R12", "DATA F", ABS_TEST(2), "C$2"}},
      {.name = "condition_chain_with_call_operand",
       .globals = KIT,
       .stmt = "if (f() || a) ;",
       .expect = {"BL *R12", "DATA F", "ABS R8", "JEQ $ + 6", "B @C$3", "MOV @A, R8", "JEQ $ + 6",
                  "B @C$3", "=S 8,8", "JMP $ + 4", "C$3", "=MOV 15,8", "JNE $ + 6", "B @C$2",
                  "C$2"}},
      {.name = "condition_chain_with_postfix_step_of_global",
       .globals = KIT,
       .stmt = "if (a && i--) ;",
       .expect = {"MOV @A, R8", "JNE $ + 6", "B @C$3", "MOV @I, R8", "DEC @I", "ABS R8",
                  "JNE $ + 6", "B @C$3", "=MOV 15,8", "JMP $ + 4", "C$3", "=S 8, 8", "JNE $ + 6",
                  "B @C$2", "C$2"}},
      {.name = "chain_operand_postfix_step_of_global_tested_with_abs",
       .globals = KIT,
       .stmt = "i++ && a;",
       .expect = {"MOV @I, R8", "INC @I", "ABS R8", "JNE $ + 6", "B @C$2", "MOV @A, R8",
                  "JNE $ + 6", "B @C$2", "=MOV 15,8", "JMP $ + 4", "C$2", "=S 8, 8"},
       .bare_too = true},
      {.name = "logical_or_assigned_stores_true_register",
       .globals = KIT,
       .stmt = "x = a || b;",
       .expect = {"MOV @A, R8", "JEQ $ + 6", "B @C$2", "MOV @B, R8", "JEQ $ + 6", "B @C$2",
                  "=S 8,8", "JMP $ + 4", "C$2", "=MOV 15,8", "MOV R8, @X"}},
      {.name = "logical_or_with_call_operand_assigned",
       .globals = KIT,
       .stmt = "x = f() || a;",
       .expect = {"BL *R12", "DATA F", "ABS R8", "JEQ $ + 6", "B @C$2", "MOV @A, R8", "JEQ $ + 6",
                  "B @C$2", "=S 8,8", "JMP $ + 4", "C$2", "=MOV 15,8", "MOV R8, @X"}},
      {.name = "condition_conditional_with_call_in_true_branch",
       .globals = KIT,
       .stmt = "if (c ? f() : y) ;",
       .expect = {"MOV @C, R8", "JNE $ + 6", "B @C$3", "BL *R12", "DATA F", "B @C$4", "C$3",
                  "MOV @Y, R8", "C$4", ABS_TEST(2), "C$2"}},
      {.name = "condition_conditional_with_call_in_false_branch",
       .globals = KIT,
       .stmt = "if (c ? y : f()) ;",
       .expect = {"MOV @C, R8", "JNE $ + 6", "B @C$3", "MOV @Y, R8", "B @C$4", "C$3", "BL *R12",
                  "DATA F", "C$4", ABS_TEST(2), "C$2"}},
      {.name = "condition_conditional_without_calls",
       .globals = KIT,
       .stmt = "if (c ? a : b) ;",
       .expect = {"MOV @C, R8", "JNE $ + 6", "B @C$3", "MOV @A, R8", "B @C$4", "C$3", "MOV @B, R8",
                  "C$4", "JNE $ + 6", "B @C$2", "C$2"}},
      {.name = "chain_operand_conditional_with_call_in_true_branch",
       .globals = KIT,
       .stmt = "x = (c ? f() : y) && a;",
       .expect = {"MOV @C, R8", "JNE $ + 6", "B @C$2", "BL *R12", "DATA F", "B @C$3", "C$2",
                  "MOV @Y, R8", "C$3", "ABS R8", "JNE $ + 6", "B @C$4", "MOV @A, R8", "JNE $ + 6",
                  "B @C$4", "=MOV 15,8", "JMP $ + 4", "C$4", "=S 8, 8", "MOV R8, @X"}},

  };
}

// Cases: local arrays of pointers.
std::vector<ExprCase> local_ptrarray_cases() {
  // A sized array of pointers is named by where it lies, so the copy of R14 is the finished value
  // and no "MOV *R8, R8" may follow. With that fetch f would be given the first pointer stored in
  // the array and not the address of the array.
  return {
      {.name = "local_pointer_array_passed_as_address",
       .globals = KIT,
       .locals = "int *lap[3];",
       .stmt = "f(lap);",
       .expect = {"MOV R14, R8", PUSH, "BL *R12", "DATA F", "INCT R14"}},
      {.name = "local_pointer_array_assigned_as_address",
       .globals = KIT,
       .locals = "int *lap[3];",
       .stmt = "x = lap;",
       .expect = {"MOV R14, R8", "MOV R8, @X"}},

  };
}

// Cases: errors.
std::vector<ExprCase> error_cases() {
  // A report stands at the point where the error was noticed, and the code around it shows how
  // compilation goes on. A refused assignment still compiles its right side but stores nothing; a
  // missing bracket is treated as if it were there; a bad expression leaves 0 in R8. The column is
  // the count of characters read so far, skipped blanks included, so the caret falls under the
  // last one read: in "5 = x;" the "=" has been read and the column is 3, in "x = a + @b;" it is
  // 8.
  return {
      {.name = "error_assignment_to_constant",
       .globals = KIT,
       .stmt = "5 = x;",
       .expect = {"LI R8, 5", "!NOT AN LVAL@3", "MOV @X, R8"}},
      {.name = "error_assignment_to_global_array",
       .globals = KIT,
       .stmt = "arr = x;",
       .expect = {"LI R8, ARR", "!NOT AN LVAL@5", "MOV @X, R8"}},
      {.name = "error_assignment_to_local_array",
       .globals = KIT,
       .locals = "int lv[3];",
       .stmt = "lv = x;",
       .expect = {"MOV R14, R8", "!NOT AN LVAL@4", "MOV @X, R8"}},
      {.name = "error_assignment_to_sum",
       .globals = KIT,
       .stmt = "a + b = c;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "A *R14+, R8", "!NOT AN LVAL@7", "MOV @C, R8"}},
      {.name = "error_assignment_to_local_pointer_array",
       .globals = KIT,
       .locals = "int *lap[3];",
       .stmt = "lap = x;",
       .expect = {"MOV R14, R8", "!NOT AN LVAL@5", "MOV @X, R8"}},
      {.name = "error_pre_increment_of_constant", .globals = KIT, .stmt = "++5;",
       .expect = {"LI R8, 5", "!NOT AN LVAL@3"}},
      {.name = "error_post_increment_of_call", .globals = KIT, .stmt = "f()++;",
       .expect = {"BL *R12", "DATA F", "!NOT AN LVAL@5"}},
      {.name = "error_pre_increment_of_array", .globals = KIT, .stmt = "++arr;",
       .expect = {"LI R8, ARR", "!NOT AN LVAL@5"}},
      {.name = "error_post_increment_of_array", .globals = KIT, .stmt = "arr++;",
       .expect = {"LI R8, ARR", "!NOT AN LVAL@5"}},
      {.name = "error_address_of_sum", .globals = KIT, .stmt = "&(a + b);",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "A *R14+, R8", "!BAD ADDRESS@8"}},
      {.name = "error_address_of_call", .globals = KIT, .stmt = "&f();",
       .expect = {"BL *R12", "DATA F", "!BAD ADDRESS@4"}},
      {.name = "error_address_of_global_array", .globals = KIT, .stmt = "&arr;",
       .expect = {"LI R8, ARR", "!BAD ADDRESS@4"}},
      {.name = "error_address_of_constant", .globals = KIT, .stmt = "&5;",
       .expect = {"LI R8, 5", "!BAD ADDRESS@2"}},
      {.name = "error_address_of_function", .globals = KIT, .stmt = "&f;",
       .expect = {"LI R8, F", "!BAD ADDRESS@2"}},
      {.name = "error_subscript_of_constant", .globals = KIT, .stmt = "1[2];",
       .expect = {"LI R8, 1", "!CAN'T SUBSCRIPT@2"}},
      {.name = "error_subscript_of_logical_chain",
       .globals = KIT,
       .stmt = "(a || b)[1];",
       .expect = {"MOV @A, R8", "JEQ $ + 6", "B @C$2", "MOV @B, R8", "JEQ $ + 6", "B @C$2",
                  "=S 8,8", "JMP $ + 4", "C$2", "=MOV 15,8", "!CAN'T SUBSCRIPT@9"}},
      {.name = "error_subscript_of_global_int_still_compiled",
       .globals = KIT,
       .stmt = "x[1];",
       .expect = {"!CAN'T SUBSCRIPT@2", PUSH, "LI R8, 1", "A R8, R8", "A *R14+, R8",
                  "MOV *R8, R8"}},
      {.name = "error_subscript_of_local_int_uses_its_address",
       .locals = "int li;",
       .stmt = "li[1];",
       .expect = {"MOV R14, R8", "!CAN'T SUBSCRIPT@3", PUSH, "LI R8, 1", "A R8, R8",
                  "A *R14+, R8", "MOV *R8, R8"}},
      {.name = "error_bad_expression_clears_primary",
       .globals = KIT,
       .stmt = "x = a + @b;",
       .expect = {"MOV @A, R8", PUSH, "!BAD EXPRESSION@8", "S 8, 8", "A *R14+, R8", "MOV R8, @X",
                  "MOV @B, R8"}},
      {.name = "error_label_used_as_value",
       .globals = KIT,
       .pre = "lab:",
       .stmt = "x = lab;",
       .expect = {"!OUT OF CONTEXT@7", "MOV R8, @X"}},
      {.name = "error_missing_close_parenthesis_of_call", .globals = KIT, .stmt = "f(a;",
       .expect = {"MOV @A, R8", PUSH, "!MISSING )@3", "BL *R12", "DATA F", "INCT R14"}},
      {.name = "error_missing_close_parenthesis_of_group", .globals = KIT, .stmt = "x = (a + b;",
       .expect = {"MOV @A, R8", PUSH, "MOV @B, R8", "A *R14+, R8", "!MISSING )@10",
                  "MOV R8, @X"}},
      {.name = "error_missing_close_bracket", .globals = KIT, .stmt = "arr[i;",
       .expect = {"LI R8, ARR", PUSH, "MOV @I, R8", "!MISSING ]@5", "A R8, R8", "A *R14+, R8",
                  "MOV *R8, R8"}},
      {.name = "error_missing_colon",
       .globals = KIT,
       .stmt = "x = a ? b c;",
       .expect = {"MOV @A, R8", "JNE $ + 6", "B @C$2", "MOV @B, R8", "B @C$3", "C$2",
                  "!MISSING :@10", "MOV @C, R8", "C$3", "MOV R8, @X"}},

      {.name = "error_undeclared_name_with_full_table_has_no_symbol",
       .globals = full_global_table(),
       .stmt = "x = h;",
       .expect = {"!TABLE OVERFLOW@5", "MOV R8, @X"}},
      {.name = "error_undeclared_call_with_full_table_calls_through_primary",
       .globals = full_global_table(),
       .stmt = "h(x);",
       .expect = {"!TABLE OVERFLOW@1", "MOV R8, @C$CALL", "MOV @X, R8", PUSH, "BL @C$CIND",
                  "INCT R14"}},

  };
}

// Cases: comments under the comment option.
std::vector<ExprCase> comment_cases() {
  // An entry without a comment is a claim too: fetches, stores, NEG, MPY and the short jumps are
  // expected to carry none. An in-line push has one comment on each of its two lines, the called
  // push a single one. In the first row n is reached at offset 6: 2 as the last argument, 2 more
  // for li, and 2 for the address of li that is on the stack at that moment.
  return {
      {.name = "comments_on_locals_pushes_and_adds",
       .header = "(n)\nint n;",
       .locals = "int li;",
       .stmt = "li = n + 0;",
       .opts = R | P | A,
       .expect = {"MOV R14, R8 *   Get Address of Symbol to (Step 1)",
                  "DECT R14 *   Stack Push (Part 1)", "MOV R8, *R14 *   Stack Push (Part 2)",
                  "MOV R14, R8 *   Get Address of Symbol to (Step 1)",
                  "AI R8, 6 *   Get Address of Symbol (Step 2)", "MOV *R8, R8",
                  "DECT R14 *   Stack Push (Part 1)", "MOV R8, *R14 *   Stack Push (Part 2)",
                  "S 8, 8 *   Clear Primary Register",
                  "A *R14+, R8 *   Add Top-of-Stack to Primary Register", "MOV *R14+, R9",
                  "MOV R8, *R9"},
       .bare_too = true},
      {.name = "comments_on_two_dimensional_subscript",
       .globals = KIT,
       .stmt = "m[i][j];",
       .opts = R | P | A,
       .expect = {"LI R8, M *   Immediate Value", "DECT R14 *   Stack Push (Part 1)",
                  "MOV R8, *R14 *   Stack Push (Part 2)", "MOV @I, R8", "=LI R7,10", "MPY R8, R7",
                  "DECT R14 *   Stack Push (Part 1)", "MOV R8, *R14 *   Stack Push (Part 2)",
                  "MOV @J, R8", "A *R14+, R8 *   Add Top-of-Stack to Primary Register",
                  "A R8, R8 *   Left-Shift (Double) Primary Register",
                  "A *R14+, R8 *   Add Top-of-Stack to Primary Register", "MOV *R8, R8"},
       .bare_too = true},
      {.name = "comments_on_jumps_of_chain_only",
       .globals = KIT,
       .stmt = "x = a || b;",
       .opts = R | A,
       .expect = {"MOV @A, R8", "JEQ $ + 6", "B @C$2 *   Jump To C$2", "MOV @B, R8", "JEQ $ + 6",
                  "B @C$2 *   Jump To C$2", "=S 8,8", "JMP $ + 4", "C$2", "=MOV 15,8",
                  "MOV R8, @X"}},
      {.name = "comments_on_unary_and_steps",
       .globals = KIT,
       .stmt = "!x;\n~x;\n-x;\nch++;\np - q;",
       .opts = R | A,
       .expect = {"MOV @X, R8", "BL @C$LNEG *   Direct Call To Subroutine", "MOV @X, R8", "INV 8",
                  "MOV @X, R8", "NEG R8", "CLR R8", "MOVB @CH, *R10", "LI R7, >0100", "AB R7, @CH",
                  "MOV @P, R8", "BL R15 *   Stack Push", "MOV @Q, R8", "S *R14+, R8", "NEG R8",
                  "SRA R8, 1"},
       .bare_too = true},
      {.name = "comments_on_call_through_variable",
       .globals = KIT,
       .stmt = "fp(x);",
       .opts = R | A,
       .expect = {"MOV @FP, R8", "MOV R8, @C$CALL", "MOV @X, R8", "BL R15 *   Stack Push",
                  "BL @C$CIND *   Direct Call To Subroutine", "INCT R14"},
       .bare_too = true},
      {.name = "comments_on_condition_after_call",
       .globals = KIT,
       .stmt = "if (f()) ;",
       .opts = R | A,
       .expect = {"BL *R12 *   Call A Function", "DATA F", "ABS R8", "JNE $ + 6",
                  "B @C$2 *   Jump To C$2", "C$2"}},
      {.name = "comments_on_address_loads",
       .globals = KIT,
       .stmt = "x = f;\nx = 5;\nx = arr;",
       .opts = R | A,
       .expect = {"LI R8, F *   Immediate Value", "MOV R8, @X", "LI R8, 5 *   Immediate Value",
                  "MOV R8, @X", "LI R8, ARR *   Immediate Value", "MOV R8, @X"}},
      {.name = "comments_on_conditional_jumps",
       .globals = KIT,
       .stmt = "x = a ? b : c;",
       .opts = R | A,
       .expect = {"MOV @A, R8", "JNE $ + 6", "B @C$2 *   Jump To C$2", "MOV @B, R8",
                  "B @C$3 *   Jump To C$3", "C$2", "MOV @C, R8", "C$3", "MOV R8, @X"}},

  };
}

// Cases: bare registers, written out.
std::vector<ExprCase> bare_cases() {
  // Expected lines are spelled out here and do not pass through bare(), so a mistake in that
  // function cannot hide itself in these rows. The R bit is absent from opts in this whole
  // section. The char step shows that the letter also vanishes from a shift count and from the
  // work registers 7 and 9.
  return {
      {.name = "bare_local_assignment",
       .locals = "int i;",
       .stmt = "i = 5;",
       .opts = 0,
       .expect = {"MOV 14, 8", "BL 15", "LI 8, 5", "MOV *14+, 9", "MOV 8, *9"}},
      {.name = "bare_condition_after_call",
       .globals = KIT,
       .stmt = "if (f()) ;",
       .opts = 0,
       .expect = {"BL *12", "DATA F", "ABS 8", "JNE $ + 6", "B @C$2", "C$2"}},
      {.name = "bare_pointer_difference",
       .globals = KIT,
       .stmt = "p - q;",
       .opts = P,
       .expect = {"MOV @P, 8", "DECT 14", "MOV 8, *14", "MOV @Q, 8", "S *14+, 8", "NEG 8",
                  "SRA 8, 1"}},
      {.name = "bare_two_dimensional_subscript",
       .globals = KIT,
       .stmt = "m[i][j];",
       .opts = 0,
       .expect = {"LI 8, M", "BL 15", "MOV @I, 8", "=LI 7,10", "MPY 8, 7", "BL 15", "MOV @J, 8",
                  "A *14+, 8", "A 8, 8", "A *14+, 8", "MOV *8, 8"}},
      {.name = "bare_local_char_step",
       .locals = "char c; int d, e;",
       .stmt = "c--;",
       .opts = 0,
       .expect = {"MOV 14, 8", "AI 8, 4", "MOVB *8, 9", "LI 7, >FF00", "AB 7, *8", "MOV 9, 8",
                  "SRL 8, 8"}},
      {.name = "bare_chain_and_char_stores",
       .globals = KIT,
       .locals = "char lc;",
       .stmt = "ch = a && b;\nlc = ch;",
       .opts = 0,
       .expect = {"MOV @A, 8", "JNE $ + 6", "B @C$2", "MOV @B, 8", "JNE $ + 6", "B @C$2",
                  "=MOV 15,8", "JMP $ + 4", "C$2", "=S 8, 8", "MOVB *10, @CH", "MOV 14, 8",
                  "BL 15", "CLR 8", "MOVB @CH, *10", "MOV *14+, 9", "MOVB *10, *9"}},
      {.name = "bare_call_through_variable",
       .globals = KIT,
       .stmt = "fp();",
       .opts = 0,
       .expect = {"MOV @FP, 8", "MOV 8, @C$CALL", "BL @C$CIND"}},
  };
}

// The table, section by section (one function each keeps them small).
std::vector<ExprCase> base_cases() {
  std::vector<ExprCase> all;
  // A section runs only if it is named in this list, so a new function has to be added here. The
  // sections share one signature, which lets them be looped over as function pointers. Each call
  // returns a fresh vector that lives until its inner loop ends, so its rows can be moved out
  // instead of copied.
  for (auto* section : {&assignment_cases, &binary_cases, &grouping_cases, &pointer_cases, &result_cases, &step_cases, &unary_cases, &subscript_cases, &call_cases, &operand_cases, &constant_cases, &status_cases, &local_ptrarray_cases, &error_cases, &comment_cases, &bare_cases})
    for (ExprCase& c : section()) all.push_back(std::move(c));
  return all;
}

// Expands the table to the rows that are run. A row marked bare_too is followed directly by its
// twin, which compiles the same source without -r and expects the lines rewritten by bare().
std::vector<ExprCase> all_cases() {
  std::vector<ExprCase> all;
  for (const ExprCase& c : base_cases()) {
    all.push_back(c);
    if (!c.bare_too) continue;
    ExprCase b = c;
    // Clears the R bit and leaves the rest: R | P goes from 3 to 2, R | A from 5 to 4. The twin
    // thus keeps its push form and its comments, and differs from the first row in register
    // spelling alone.
    b.opts &= ~static_cast<unsigned>(R);
    for (auto& e : b.expect) e = bare(e);
    // The twin is complete as it stands; clearing the mark keeps it from asking for a further
    // expansion if the finished list is ever expanded again.
    b.bare_too = false;
    all.push_back(b);
  }
  return all;
}

// Called by googletest to name each test. A twin made by all_cases shares its row's name, so the
// suffix is what keeps the two apart: "add" style names stay as written and, for example,
// "or_bits" is joined by "or_bits_bare".
std::string case_name(const testing::TestParamInfo<ExprCase>& info) {
  std::string n = info.param.name;
  if (!(info.param.opts & R) && !n.starts_with("bare_")) n += "_bare";
  return n;
}

// The fixture carries no state. Each test gets its own row as the parameter and compiles its own
// program, so rows do not depend on one another or on the order they run in.
class ExprCases : public testing::TestWithParam<ExprCase> {};

TEST_P(ExprCases, WritesExpectedLines) {
  const ExprCase& c = GetParam();
  // The skip comes before the compiler is called, so such a row does no work, yet it stays in the
  // test report with its text as the reason.
  if (c.bug) GTEST_SKIP() << c.bug;
  std::string src = source_of(c);
  Result r = compile(src, c.opts);
  // The comparison is exact, down to blanks and the order of lines. It uses EXPECT and not ASSERT,
  // so the exit status below is checked even when the lines differ. The source and the error
  // stream are added to the message to make a failing row readable without running it again.
  EXPECT_EQ(between_markers(r.out), render_all(c)) << "source:\n" << src << "\nstderr:\n" << r.err;
  // This also catches errors outside the markers. A mistake in a row's globals or locals could
  // leave the compared lines intact, but the status would be 1 where the row expects 0.
  EXPECT_EQ(r.status, reports_error(c) ? 1 : 0) << r.err;
}

// ValuesIn takes a copy of the rows, so the vector returned by all_cases need not live on. The
// prefix and the row's name form the full test name, such as
// Table/ExprCases.WritesExpectedLines/shift_left, which can be used as a filter.
INSTANTIATE_TEST_SUITE_P(Table, ExprCases, testing::ValuesIn(all_cases()), case_name);

// The short form of expected lines gives the exact layout of the output.
TEST(ExprCaseLines, RenderLayout) {
  // The table's expected text comes out of render and bare, so both are held here against text
  // written out in full. The first case shows the two stops: 7 blanks, the 3 letters of MOV, then
  // 5 blanks up to 15.
  EXPECT_EQ(render("MOV @COUNT, R8", ""), "       MOV     @COUNT, R8\n");
  // The operand ends at 18 and 21 blanks bring the star to its place after 39 characters. The next
  // case has a longer operand, ending at 25, and its star must land in the same column.
  EXPECT_EQ(render("BL R15 *   Stack Push", ""),
            "       BL      R15                     *   Stack Push\n");
  EXPECT_EQ(render("LI R8, C$7+12 *   Immediate Value", ""),
            "       LI      R8, C$7+12              *   Immediate Value\n");
  EXPECT_EQ(render("=MOV 15,8", ""), "       MOV 15,8\n");
  EXPECT_EQ(render("C$6", ""), "C$6\n");
  // Column 5 gives four blanks before the caret. The source line is passed in separately and is
  // printed as given, without being checked against the column.
  EXPECT_EQ(render("!MISSING ;@5", "x = 1"),
            " ************************************ \n!! ERROR : MISSING ;\nx = 1\n    ^\n"
            " ************************************ \n");
  // The three bare cases cover a register after a star, one after a blank in a one-field line, and
  // a line where "C$CALL" must come through untouched next to a register that changes.
  EXPECT_EQ(bare("MOVB @CH, *R10"), "MOVB @CH, *10");
  EXPECT_EQ(bare("=LI R7,10"), "=LI 7,10");
  EXPECT_EQ(bare("MOV R8, @C$CALL"), "MOV 8, @C$CALL");
}

}  // namespace

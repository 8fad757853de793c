// The generator: a few functions of random statements over int and char
// locals, arguments, globals, arrays and pointers, called from main, which
// prints every global at the end.
#include "program_gen.h"

#include <vector>

namespace mz7test {

namespace {

// Old-style C put at the head of each program. pnum spells out -32768 by hand, since in 16 bits
// its negation is -32768 again and the digits below need a positive number. rec calls itself n
// times, so callers must keep n small: rec(2, 1) goes to rec(1, 5), then rec(0, 16), and returns
// 16 - 1 - 2 = 13.
const char* const PRELUDE =
    "int g0, g1, g2;\n"
    "char c0, c1;\n"
    "int ga[8];\n"
    "char ca[8];\n"
    "int *gp;\n"
    "char *cp;\n"
    "pnum(n)\n"
    "int n;\n"
    "{\n"
    "    if (n < 0) {\n"
    "        putchar('-');\n"
    "        if (n == -32768) {\n"
    "            putchar('3'); putchar('2'); putchar('7');\n"
    "            putchar('6'); putchar('8');\n"
    "            return;\n"
    "        }\n"
    "        n = -n;\n"
    "    }\n"
    "    if (n >= 10)\n"
    "        pnum(n / 10);\n"
    "    putchar(n % 10 + '0');\n"
    "}\n"
    "show(n)\n"
    "int n;\n"
    "{\n"
    "    pnum(n);\n"
    "    putchar(10);\n"
    "}\n"
    "rec(n, m)\n"
    "int n, m;\n"
    "{\n"
    "    if (n <= 0)\n"
    "        return m;\n"
    "    return rec(n - 1, m * 3 + n) - n;\n"
    "}\n";

// Writes one program by random choices. The expression makers (leaf, expr, lvalue, condition)
// return text, while statement, block and the function makers append whole lines to out_ through
// line(). The depth argument limits nesting and falls on the way down. Use a Gen for one program
// only: funcs_ and in_main_ are not reset.
class Gen {
 public:
  // The + 1 keeps seed 0 away from state 0, which next() would map to 0 for ever.
  explicit Gen(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1), seed_(seed) {}

  std::string program();
  // The function "walk" that moves pointers through arrays and strings,
  // from a stream of its own: the rest of a seed's program stays as it was
  // before walks were made.
  std::string walk_function(int funcs);

 private:
  uint64_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  // Gives 0 to n - 1, so n must be above 0. Each call uses up one draw, and an added or dropped
  // call shifts the choices after it: a kept seed then stands for another program.
  int pick(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }
  bool chance(int percent) { return pick(100) < percent; }

  std::string constant();
  std::string int_var();
  std::string char_var();
  std::string leaf(int depth);
  std::string expr(int depth);
  // The mask must be the array's size less one, with a power of two as size: 7 for ga and ca, 3
  // for la. Negative values are covered as well, as -1 & 7 is 7.
  std::string index(int mask, int depth) { return "[" + expr(depth) + " & " + std::to_string(mask) + "]"; }
  std::string lvalue(int depth);
  std::string condition(int depth);
  void line(const std::string& s);
  void statement(int depth);
  void block(int depth, int count);
  void function(int n);
  void main_function();
  void walk_statement();
  void walk_steps(bool chars);

  uint64_t state_;
  // Kept because state_ has moved on by the time program() derives the stream for walk.
  uint64_t seed_;
  std::string out_;
  int indent_ = 0;
  int funcs_ = 0;        // functions defined so far (f0 .. f(funcs_-1))
  int loops_ = 0;        // loops around the current statement
  // Set once by main_function, which comes last. It rules out a and b, which main lacks, and early
  // returns, which would skip the closing output.
  bool in_main_ = false;
};

// A statement on as many lines as it needs: the compiler's lines hold 80
// characters, and an expression may go on over the next lines.
void Gen::line(const std::string& s) {
  std::string lead(static_cast<size_t>(indent_ * 4), ' ');
  std::string cur;
  size_t start = 0;
  while (start <= s.size()) {
    size_t sp = s.find(' ', start);
    if (sp == std::string::npos) sp = s.size();
    std::string word = s.substr(start, sp - start);
    start = sp + 1;
    // The 1 counts the joining blank. A word is never cut, so one that is too long by itself still
    // goes out whole.
    if (!cur.empty() && lead.size() + cur.size() + 1 + word.size() > 72) {
      out_ += lead + cur + "\n";
      lead = std::string(static_cast<size_t>(indent_ * 4 + 4), ' ');
      cur = word;
    } else {
      // Leading blanks give empty words and vanish here, so "    break;" is printed at the same
      // indent as the if above it.
      if (!cur.empty()) cur += ' ';
      cur += word;
    }
  }
  out_ += lead + cur + "\n";
}

std::string Gen::constant() {
  static const char* const special[] = {"0", "1", "2", "-1", "255", "256", "32767", "-32768",
                                        "4", "8", "16", "15", "'a'", "-2", "100", "7"};
  if (chance(60)) return special[pick(16)];
  int v = pick(65536) - 32768;
  if (v == -32768) return "-32768";
  return std::to_string(v);
}

std::string Gen::int_var() {
  static const char* const names[] = {"l0", "l1", "l2", "a", "b", "g0", "g1", "g2"};
  // Steps over a and b at places 3 and 4: a first pick of 1 gives l1, or with the 5 added, g1.
  if (in_main_) return names[pick(3) + (pick(2) ? 5 : 0)];
  return names[pick(8)];
}

std::string Gen::char_var() {
  static const char* const names[] = {"k0", "c0", "c1"};
  return names[pick(3)];
}

// The loop counters are read but never assigned outside their loop.
std::string Gen::leaf(int depth) {
  // Indexes pass depth on unchanged, so at depth 0 a leaf can hold another leaf. That dies out by
  // chance: cases 6 to 9 add on average 3 leaves in 12 picks.
  switch (pick(12)) {
    case 0: case 1: return constant();
    case 2: case 3: case 4: return int_var();
    case 5: return char_var();
    case 6: return "ga" + index(7, depth);
    case 7: return pick(2) ? "la" + index(3, depth) : "ca" + index(7, depth);
    case 8: return pick(2) ? "*lp" : "lp" + index(3, depth);
    case 9: return pick(2) ? "*cp" : "cp" + index(3, depth);
    case 10: return loops_ > 0 ? (pick(2) ? "i" : "j") : int_var();
    default:
      // funcs_ counts finished functions only, so a function calls just earlier ones and no call
      // cycle can arise.
      if (funcs_ > 0 && depth > 0 && chance(50)) {
        int f = pick(funcs_);
        return "f" + std::to_string(f) + "(" + expr(depth - 1) + ", " + expr(depth - 1) + ")";
      }
      // The & 7 holds rec to at most seven calls of itself.
      if (depth > 0) return "rec(" + expr(depth - 1) + " & 7, " + expr(depth - 1) + ")";
      return constant();
  }
}

std::string Gen::expr(int depth) {
  if (depth <= 0 || chance(25)) return leaf(0);
  static const char* const binops[] = {"+", "-", "*", "&", "|", "^", "<<", ">>", "==", "!=", "<",
                                       "<=", ">", ">=", "&&", "||", "+", "-", "+", "<"};
  // Both operands are made before the form is chosen, so they use up draws even where the form
  // drops them, as in cases 0 to 2 and 7.
  std::string l = expr(depth - 1), r = expr(depth - 1);
  switch (pick(14)) {
    // The brackets matter for negative constants: without them -1 would give "--1", which reads as
    // a decrement.
    case 0: return "-(" + leaf(depth - 1) + ")";
    case 1: return "~" + leaf(depth - 1);
    case 2: return "!" + leaf(depth - 1);
    // The | 1 makes the divisor odd and so never 0: 0 becomes 1, and 4 becomes 5.
    case 3: return "(" + l + " / ((" + r + ") | 1))";
    case 4: return "(" + l + " % ((" + r + ") | 1))";
    case 5: return "(" + condition(depth - 1) + " ? " + l + " : " + r + ")";
    case 6: return "(" + lvalue(depth - 1) + " = " + l + ")";
    case 7: {
      static const char* const steps[] = {"++", "--"};
      std::string v = pick(2) ? int_var() : char_var();
      if (pick(2)) return std::string(steps[pick(2)]) + v;
      return v + steps[pick(2)];
    }
    // Both sides start from lp and add 0 or 1, so the comparison stays within one array.
    case 8: return "((lp + (" + l + " & 1)) " + (pick(2) ? "<" : ">=") + " (lp + (" + r + " & 1)))";
    default: return "(" + l + " " + binops[pick(20)] + " " + r + ")";
  }
}

std::string Gen::lvalue(int depth) {
  // i and j are left out on purpose: an assignment to a counter inside its loop could keep the
  // loop from ending.
  switch (pick(8)) {
    case 0: return "ga" + index(7, depth);
    case 1: return "la" + index(3, depth);
    case 2: return "ca" + index(7, depth);
    case 3: return pick(2) ? "*lp" : "lp" + index(3, depth);
    case 4: return pick(2) ? "*cp" : "cp" + index(3, depth);
    case 5: return char_var();
    default: return int_var();
  }
}

// The result has no outer brackets, so a caller must supply them or use it where || may stand, as
// before the ? in expr.
std::string Gen::condition(int depth) {
  static const char* const rel[] = {"==", "!=", "<", "<=", ">", ">="};
  switch (pick(5)) {
    case 0: return expr(depth);
    case 1: return "!(" + expr(depth) + ")";
    case 2: return "(" + expr(depth) + " " + rel[pick(6)] + " " + expr(depth) + ") && (" +
                   expr(depth) + " " + rel[pick(6)] + " " + expr(depth) + ")";
    case 3: return "(" + expr(depth) + " " + rel[pick(6)] + " " + expr(depth) + ") || " +
                   expr(depth);
    default: return expr(depth) + " " + rel[pick(6)] + " " + expr(depth);
  }
}

void Gen::block(int depth, int count) {
  line("{");
  ++indent_;
  for (int k = 0; k < count; ++k) statement(depth);
  --indent_;
  line("}");
}

void Gen::statement(int depth) {
  // At depth 0 only kinds 0 to 2 remain, which hold no inner statements, so nesting ends there. A
  // kind not allowed at this place breaks out to the plain assignment at the end.
  int kind = depth <= 0 ? pick(3) : pick(14);
  switch (kind) {
    case 0: case 1:
      line(lvalue(2) + " = " + expr(2) + ";");
      return;
    case 2:
      line(pick(3) ? "show(" + expr(2) + ");" : expr(2) + ";");
      return;
    case 3: case 4:
      line("if (" + condition(2) + ")");
      // block() always writes braces, which ties a following else to this if.
      block(depth - 1, 1 + pick(2));
      if (chance(50)) {
        line("else");
        block(depth - 1, 1 + pick(2));
      }
      return;
    case 5: case 6: {
      // There are two counters, i for the outer loop and j for the inner, so a third level would
      // reuse one that is still running.
      if (loops_ >= 2) break;
      const char* v = loops_ == 0 ? "i" : "j";
      std::string n = std::to_string(1 + pick(5));
      ++loops_;
      if (kind == 5) {
        line(std::string("for (") + v + " = 0; " + v + " < " + n + "; " + v + "++)");
        block(depth - 1, 1 + pick(3));
      } else {
        line(std::string(v) + " = " + n + ";");
        line(std::string("while (") + v + " > 0)");
        line("{");
        ++indent_;
        // The decrement comes first in the body, so a generated continue cannot skip it and make
        // the loop endless. The do loop below does the same.
        line(std::string(v) + "--;");
        for (int k = pick(3); k >= 0; --k) statement(depth - 1);
        --indent_;
        line("}");
      }
      --loops_;
      return;
    }
    case 7: {
      if (loops_ >= 2) break;
      const char* v = loops_ == 0 ? "i" : "j";
      line(std::string(v) + " = " + std::to_string(1 + pick(4)) + ";");
      ++loops_;
      line("do {");
      ++indent_;
      line(std::string(v) + "--;");
      for (int k = pick(3); k >= 0; --k) statement(depth - 1);
      --indent_;
      line(std::string("} while (") + v + " > 0);");
      --loops_;
      return;
    }
    case 8:
      // Inside a generated switch that stands in a loop, this break leaves the switch, not the
      // loop.
      if (loops_ == 0) break;
      line("if (" + condition(1) + ")");
      line(pick(2) ? "    break;" : "    continue;");
      return;
    case 9: {
      // The & 7 matches the labels, picked from 0 to 7. About three cases in ten get no break and
      // run on into the next.
      line("switch (" + expr(2) + " & 7) {");
      int cases = 1 + pick(4);
      for (int c = 0; c < cases; ++c) {
        line("case " + std::to_string(pick(8)) + ":");
        ++indent_;
        statement(depth - 1);
        if (chance(70)) line("break;");
        --indent_;
      }
      if (chance(60)) {
        line("default:");
        ++indent_;
        statement(depth - 1);
        --indent_;
      }
      line("}");
      return;
    }
    case 10:
      if (in_main_) break;
      line("if (" + condition(1) + ")");
      line("    return " + expr(2) + ";");
      return;
    case 11:
      // lp[3] and cp[3] stay inside ga and ca.
      line(pick(2) ? (pick(2) ? "lp = la;" : "lp = ga + (" + expr(1) + " & 3);")
                   : "cp = ca + (" + expr(1) + " & 3);");
      return;
    default:
      break;
  }
  line(lvalue(2) + " = " + expr(3) + ";");
}

void Gen::function(int n) {
  out_ += "f" + std::to_string(n) + "(a, b)\n";
  out_ += pick(2) ? "int a, b;\n" : "int a;\nchar b;\n";
  out_ += "{\n";
  indent_ = 1;
  // Every name the expression makers can produce must be declared and set before the first random
  // statement. main_function and walk_function repeat these locals, so a new name has to go into
  // all three.
  line("int l0, l1, l2, i, j;");
  line("char k0;");
  line("int la[4];");
  line("int *lp;");
  line("char *cp;");
  line("l0 = a; l1 = b; l2 = " + constant() + "; k0 = " + constant() + ";");
  line("i = 0; j = 0;");
  line("la[0] = a; la[1] = b; la[2] = " + constant() + "; la[3] = " + constant() + ";");
  line(pick(2) ? "lp = la;" : "lp = ga;");
  line("cp = ca;");
  for (int k = 2 + pick(5); k > 0; --k) statement(3);
  line("return " + expr(3) + ";");
  indent_ = 0;
  out_ += "}\n";
}

void Gen::main_function() {
  in_main_ = true;
  out_ += "main()\n{\n";
  indent_ = 1;
  line("int l0, l1, l2, i, j;");
  line("char k0;");
  line("int la[4];");
  line("int *lp;");
  line("char *cp;");
  line("l0 = " + constant() + "; l1 = " + constant() + "; l2 = " + constant() + ";");
  line("k0 = " + constant() + "; i = 0; j = 0;");
  line("la[0] = 1; la[1] = 2; la[2] = 3; la[3] = 4;");
  line("lp = la; cp = ca; gp = ga;");
  line("g0 = " + constant() + "; g1 = " + constant() + "; c0 = " + constant() + ";");
  for (int k = 0; k < 8; ++k) line("ga[" + std::to_string(k) + "] = " + constant() + ";");
  for (int k = 3 + pick(6); k > 0; --k) statement(3);
  for (const char* v : {"l0", "l1", "l2", "k0", "g0", "g1", "g2", "c0", "c1"})
    line(std::string("show(") + v + ");");
  // walk runs before the arrays are shown, so what it changes in ga and ca is seen below. Its
  // changes to g0 can still reach the exit status.
  line("show(walk(" + expr(1) + ", " + expr(1) + "));");
  line("for (i = 0; i < 8; i++) {");
  line("    show(ga[i]);");
  line("    show(ca[i]);");
  line("}");
  line("for (i = 0; i < 4; i++)");
  line("    show(la[i]);");
  // Keeps the exit status within 0 to 127, for negative values too.
  line("return (g0 ^ l0) & 127;");
  indent_ = 0;
  out_ += "}\n";
}

std::string Gen::program() {
  out_ = "/* A generated program. */\n";
  out_ += PRELUDE;
  int n = 1 + pick(4);
  for (int k = 0; k < n; ++k) {
    function(k);
    // Raised only after the body is written, so that function k cannot call itself.
    funcs_ = k + 1;
  }
  // Only the function count is handed over. The new Gen has in_main_ false, so walk may use a and
  // b and return early.
  out_ += Gen(seed_ ^ 0x5851F42D4C957F2Dull).walk_function(funcs_);
  main_function();
  return out_;
}

// Steps of a pointer run: each moves s and d (or p and q) on by at most one
// element, and there are at most four, so that from their starts (at most
// 3 into their arrays) they stay inside ca[8], wb[12], a string of 12
// characters, wi[6] (p starts at most 1 in) and ga[8].
void Gen::walk_steps(bool chars) {
  for (int k = 1 + pick(4); k > 0; --k) {
    std::string v = pick(2) ? int_var() : char_var();
    if (chars) {
      switch (pick(8)) {
        case 0: case 1: line("*d++ = *s++;"); break;
        case 2: line("*d++ = " + expr(2) + ";"); break;
        case 3: line(v + " = *s++;"); break;
        case 4: line(v + " = *s++ - *d++;"); break;
        case 5: line("if (*s++ == *d++) " + v + " = " + expr(1) + ";"); break;
        case 6: line(pick(2) ? "s++;" : "d++;"); break;
        default: line("*d = *s++ + " + leaf(0) + ";"); break;
      }
    } else {
      switch (pick(5)) {
        case 0: case 1: line("*p++ = *q++;"); break;
        case 2: line("*p++ = " + expr(2) + ";"); break;
        case 3: line(v + " = *q++ + *p;"); break;
        default: line("q++;"); break;
      }
    }
  }
}

// The strings end within their arrays: wb[11] is never written (a copy
// writes at most wb[3 + 7]), so a scan of wb from its start stops there;
// s is set again after a scan or a copy, which may leave it past the end.
void Gen::walk_statement() {
  // No blanks: a long statement is cut into lines at its blanks.
  static const char* const texts[] = {"\"\"", "\"a\"", "\"xyz\"", "\"Walking\"", "\"~}|\""};
  // With wb as source the two pointers may overlap: from s = wb and d = wb + 1, four copy steps
  // spread wb[0] over wb[1] to wb[4].
  static const char* const sources[] = {"ca", "wb", "\"Quick-walks!\""};
  std::string start = "(" + expr(1) + " & 3)";
  std::string v = pick(2) ? int_var() : char_var();
  switch (pick(7)) {
    case 0: case 1: case 2:
      line(std::string("s = ") + sources[pick(3)] + " + " + start + "; d = wb + (" + expr(1) + " & 3);");
      walk_steps(true);
      return;
    case 3:
      line("p = wi + (" + expr(1) + " & 1); q = ga + " + start + ";");
      walk_steps(false);
      return;
    case 4:
      line("d = wb + " + start + "; s = " + texts[pick(5)] + ";");
      // The first form copies the ending zero too, the second stops before it: "a" writes two
      // bytes or one.
      if (pick(2)) {
        line("while (*d++ = *s++)");
        line("    ;");
      } else {
        line("while (*s)");
        line("    *d++ = *s++;");
      }
      line("s = ca;");  // past the end of the string
      return;
    case 5:
      // Both forms count the same length, but while leaves s one past the zero and for leaves it
      // on the zero.
      line("s = wb; " + v + " = 0;");
      line(pick(2) ? "while (*s++)" : "for (; *s; s++)");
      line("    " + v + "++;");
      line("s = ca;");
      return;
    default:
      // Ordinary statements never name s, d, p or q, so the bounds kept for those pointers still
      // hold.
      statement(2);
      return;
  }
}

std::string Gen::walk_function(int funcs) {
  funcs_ = funcs;
  out_ = "char wb[12];\nint wi[6];\nwalk(a, b)\nint a, b;\n{\n";
  indent_ = 1;
  line("int l0, l1, l2, i, j;");
  line("char k0;");
  line("int la[4];");
  line("int *lp;");
  line("char *cp;");
  line("char *s, *d;");
  line("int *p, *q;");
  line("l0 = a; l1 = b; l2 = " + constant() + "; k0 = " + constant() + ";");
  line("i = 0; j = 0; la[0] = a; la[1] = b; la[2] = 1; la[3] = 2;");
  line("lp = la; cp = ca; s = ca; d = wb; p = wi; q = ga;");
  for (int k = 2 + pick(5); k > 0; --k) walk_statement();
  line("for (j = 0; j < 12; j++)");
  line("    show(wb[j]);");
  line("for (j = 0; j < 6; j++)");
  line("    show(wi[j]);");
  // Reading *s and *p is in bounds here: s was set back to ca after any scan or copy, and p ends
  // at wi[5] at most.
  line("return " + expr(2) + " + *s + *p;");
  indent_ = 0;
  out_ += "}\n";
  return out_;
}

}  // namespace

std::string random_program(uint64_t seed) { return Gen(seed).program(); }

}  // namespace mz7test

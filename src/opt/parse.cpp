// From a function's assembly text to the optimiser's items, and back.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string_view>

#include "opt/ir.h"

namespace mz7::opt {

namespace {

// Built once, on the first call, and shared from then on. A mnemonic missing here does not fail
// the parse: parse_line leaves its line as raw text, and format_of answers Fmt::Unknown.
const std::map<std::string, Fmt, std::less<>>& formats() {
  static const std::map<std::string, Fmt, std::less<>> table = [] {
    std::map<std::string, Fmt, std::less<>> t;
    for (const char* m : {"A", "AB", "C", "CB", "S", "SB", "SOC", "SOCB", "SZC", "SZCB", "MOV",
                          "MOVB"})
      t[m] = Fmt::Two;
    for (const char* m : {"COC", "CZC", "XOR", "MPY", "DIV"}) t[m] = Fmt::SrcReg;
    for (const char* m : {"B", "BL", "CLR", "SETO", "INV", "NEG", "ABS", "SWPB", "INC", "INCT",
                          "DEC", "DECT"})
      t[m] = Fmt::One;
    for (const char* m : {"LI", "AI", "ANDI", "ORI", "CI"}) t[m] = Fmt::RegImm;
    for (const char* m : {"SRA", "SRL", "SLA", "SRC"}) t[m] = Fmt::RegCount;
    for (const char* m : {"JMP", "JLT", "JLE", "JEQ", "JHE", "JGT", "JNE", "JNC", "JOC", "JNO",
                          "JL", "JH", "JOP"})
      t[m] = Fmt::Jump;
    return t;
  }();
  return table;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A register written as "R8" or "8".
std::optional<int> parse_reg(std::string_view s) {
  s = trim(s);
  // The R is optional whatever rtext says, so a bare "8" in an operand is register 8, not a
  // number.
  if (!s.empty() && (s[0] == 'R' || s[0] == 'r')) s.remove_prefix(1);
  if (s.empty() || s.size() > 2) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  // R16 and up and forms such as "R08" are refused; "0" passes because only two-digit forms may
  // not start with 0.
  if (v > 15 || (s.size() == 2 && s[0] == '0')) return std::nullopt;
  return v;
}

// Symbols, numbers and sums such as "TAB+2", without blanks or parentheses. The test for a zero
// character is needed because strchr would find the string's own terminator and accept it.
bool plain_expr(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!isalnum(static_cast<unsigned char>(c)) && (!c || !strchr("$#_>+-", c))) return false;
  return true;
}

// Tries the addressing modes in turn: register, *R, *R+, @expr and @expr(R). A bare symbol or
// number above 15 is none of them and gives nullopt.
std::optional<Opnd> parse_general(std::string_view s) {
  s = trim(s);
  Opnd o;
  if (auto r = parse_reg(s)) return reg(*r);
  if (!s.empty() && s[0] == '*') {
    bool inc = s.size() > 1 && s.back() == '+';
    // The length leaves out the star and, if present, the plus: "*R7+" has 4 characters, so 4 - 1
    // - 1 = 2 are taken, "R7".
    auto r = parse_reg(s.substr(1, s.size() - 1 - (inc ? 1 : 0)));
    if (!r) return std::nullopt;
    o.mode = inc ? Mode::IndInc : Mode::Ind;
    o.reg = *r;
    return o;
  }
  if (s.size() < 2 || s[0] != '@') return std::nullopt;
  s.remove_prefix(1);
  if (s.back() == ')') {
    size_t open = s.rfind('(');
    if (open == std::string_view::npos) return std::nullopt;
    // For "-2(R10)" open is 2 and the size 7, so 7 - 2 - 2 = 3 characters from position 3 give
    // "R10".
    auto r = parse_reg(s.substr(open + 1, s.size() - open - 2));
    // R0 cannot index: in the machine's encoding, register 0 in this mode means a plain symbolic
    // address.
    if (!r || *r == 0) return std::nullopt;
    o.mode = Mode::Idx;
    o.reg = *r;
    s = trim(s.substr(0, open));
  } else {
    o.mode = Mode::Sym;
  }
  if (!plain_expr(s)) return std::nullopt;
  o.expr = std::string(s);
  return o;
}

// A jump's target: a label, or "$ + n" / "$ - n" (kept in expr as the
// number of bytes until it is resolved).
std::optional<Opnd> parse_target(std::string_view s) {
  s = trim(s);
  Opnd o;
  if (!s.empty() && s[0] == '$') {
    std::string t;
    for (char c : s.substr(1))
      if (c != ' ') t += c;
    if (t.size() < 2 || (t[0] != '+' && t[0] != '-')) return std::nullopt;
    for (size_t i = 1; i < t.size(); ++i)
      if (!isdigit(static_cast<unsigned char>(t[i]))) return std::nullopt;
    o.mode = Mode::Anchor;
    // The plus is dropped but a minus stays, so that resolve_relative reads a backward distance as
    // negative and refuses it.
    o.expr = t[0] == '+' ? t.substr(1) : t;
    return o;
  }
  if (!plain_expr(s) || s.find_first_of("+->") != std::string_view::npos) return std::nullopt;
  o.mode = Mode::Label;
  o.expr = std::string(s);
  return o;
}

// Sharing parse_reg limits the count to 0..15 and lets "R0" through as 0, which is how the machine
// encodes a shift whose count is in R0; registers_named relies on that meaning of 0.
std::optional<Opnd> parse_count(std::string_view s) {
  auto r = parse_reg(s);
  if (!r) return std::nullopt;
  return imm(*r);
}

// Splits "a, b" at its one top-level comma.
bool split2(std::string_view s, std::string_view& a, std::string_view& b) {
  size_t comma = s.find(',');
  if (comma == std::string_view::npos || s.find(',', comma + 1) != std::string_view::npos)
    return false;
  a = s.substr(0, comma);
  b = s.substr(comma + 1);
  return true;
}

// The operands of an instruction; false when they are not of its format.
bool parse_operands(Item& it, Fmt f, std::string_view s) {
  std::string_view x, y;
  std::optional<Opnd> a, b;
  switch (f) {
    case Fmt::Two:
      if (!split2(s, x, y)) return false;
      a = parse_general(x);
      b = parse_general(y);
      break;
    case Fmt::SrcReg:
      if (!split2(s, x, y)) return false;
      a = parse_general(x);
      if (auto r = parse_reg(y)) b = reg(*r);
      break;
    case Fmt::One:
      a = parse_general(s);
      // An empty operand, not a missing one: the check after the switch takes a missing operand
      // for a failure.
      b = Opnd{};
      break;
    case Fmt::RegImm:
      if (!split2(s, x, y)) return false;
      if (auto r = parse_reg(x)) a = reg(*r);
      // The immediate stays as text, so a symbolic one survives; Opnd::value gives its number
      // where it has one. The register is -1, so tests for register use pass it over.
      if (plain_expr(trim(y))) b = Opnd{Mode::Imm, -1, std::string(trim(y)), -1};
      break;
    case Fmt::RegCount:
      if (!split2(s, x, y)) return false;
      if (auto r = parse_reg(x)) a = reg(*r);
      b = parse_count(y);
      break;
    case Fmt::Jump:
      a = parse_target(s);
      b = Opnd{};
      break;
    default:
      return false;
  }
  // The item is filled only when both operands were understood, so a refused line carries no
  // half-read operands.
  if (!a || !b) return false;
  it.a = *a;
  it.b = *b;
  return true;
}

// Where the comment field of an instruction line begins: a '*' after a
// blank and before a blank or the end (an operand's '*' is followed by a
// register); npos when the line has none.
size_t comment_start(std::string_view s) {
  for (size_t i = 1; i < s.size(); ++i)
    if (s[i] == '*' && s[i - 1] == ' ' && (i + 1 == s.size() || s[i + 1] == ' ')) return i;
  return std::string_view::npos;
}

// Every path keeps the whole line in raw. The kind becomes Op only once mnemonic and operands are
// both accepted; otherwise the line travels through the optimiser as text.
Item parse_line(std::string_view line) {
  Item it;
  it.raw = std::string(line);
  if (line.empty() || line[0] == '*') return it;
  if (!isspace(static_cast<unsigned char>(line[0]))) {
    size_t end = line.find_first_of(" \t");
    // Something follows the label on its line: the item goes back as text, and add_line splits it.
    if (end != std::string_view::npos && !trim(line.substr(end)).empty()) return it;
    it.kind = Kind::Label;
    it.op = std::string(trim(line));
    return it;
  }
  std::string_view body = line;
  if (size_t c = comment_start(body); c != std::string_view::npos) body = body.substr(0, c);
  body = trim(body);
  size_t end = body.find_first_of(" \t");
  std::string op(body.substr(0, end));
  std::string_view rest = end == std::string_view::npos ? "" : trim(body.substr(end));
  auto f = formats().find(op);
  if (f == formats().end() || !parse_operands(it, f->second, rest)) return it;
  it.kind = Kind::Op;
  it.op = op;
  it.fmt = f->second;
  return it;
}

// A label line "NAME TEXT" keeps its text: the label becomes an item of
// its own, followed by the text on the same line.
void add_line(Code& code, std::string_view line) {
  Item it = parse_line(line);
  if (it.kind == Kind::Text && !line.empty() && !isspace(static_cast<unsigned char>(line[0])) &&
      line[0] != '*') {
    // A blank is certain to be found: a lone word in the first column would have come back as a
    // label.
    size_t end = line.find_first_of(" \t");
    Item lab;
    lab.kind = Kind::Label;
    lab.op = std::string(line.substr(0, end));
    lab.raw = lab.op;
    lab.label_inline = true;
    code.add(std::move(lab));
    // The rest keeps its leading blank, so "L1 DATA 5" leaves " DATA 5". It is not parsed again:
    // an instruction written after a label on the same line stays text.
    it.raw = std::string(line.substr(end));
  }
  code.add(std::move(it));
}

// Turns every "$ + n" into a jump to a made label before the item n bytes
// on; false when the bytes on the way are not known or n lands inside one.
bool resolve_relative(Code& code) {
  for (size_t i = 0; i < code.items.size(); ++i) {
    Item& it = code.items[i];
    if (it.kind != Kind::Op || it.a.mode != Mode::Anchor) continue;
    long n = std::strtol(it.a.expr.c_str(), nullptr, 10);
    if (n <= 0) return false;  // backward relative jumps are not written by the generator
    // The distance counts from the jump itself, so its own size is included: "$ + 4" passes the
    // jump (2 bytes) and one further word, and stops at item i + 2.
    long at = 0;
    size_t j = i;
    while (j < code.items.size() && at < n) {
      int s = size_of(code.items[j]);
      if (s < 0) return false;
      at += s;
      ++j;
    }
    if (at != n) return false;
    // A made label just before item j (or the one already there).
    if (j > 0 && code.items[j - 1].kind == Kind::Label && code.items[j - 1].op.empty()) {
      // Jumps to the same place share one made label, known by its empty name.
      it.a.target = code.items[j - 1].id;
    } else {
      Item lab;
      lab.kind = Kind::Label;
      // Since n is positive, j lies beyond i and the jump keeps its index. The reference "it" may
      // dangle after the insertion, so the jump is reached through code.items again.
      code.insert(j, lab);
      code.items[i].a.target = code.items[j].id;
    }
    code.items[i].a.expr.clear();
  }
  return true;
}

}  // namespace

// The number an operand's text stands for, or nullopt for symbols and sums: "4+2" is not worked
// out. Hexadecimal is not sign-extended, so ">FFFF" gives 65535 while "-1" gives -1.
std::optional<int32_t> Opnd::value() const {
  const std::string& s = expr;
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  long v;
  if (s[0] == '>') {
    if (s.size() < 2 || s.size() > 5) return std::nullopt;
    v = std::strtol(s.c_str() + 1, &end, 16);
  } else {
    if (s.size() > 7) return std::nullopt;
    v = std::strtol(s.c_str(), &end, 10);
    if (!isdigit(static_cast<unsigned char>(s.back()))) return std::nullopt;
  }
  if (*end || end == s.c_str()) return std::nullopt;
  return static_cast<int32_t>(v);
}

Fmt format_of(const std::string& op) {
  auto f = formats().find(op);
  return f == formats().end() ? Fmt::Unknown : f->second;
}

namespace {
// Rebuilds both lookup tables only when the code's version has moved on. A change that shifts or
// removes labels must therefore change the version, or lookups return stale positions.
void index_labels(const Code& code) {
  if (code.labels_version == code.version) return;
  code.label_at.clear();
  code.anchor_at.clear();
  for (size_t k = 0; k < code.items.size(); ++k) {
    const Item& it = code.items[k];
    if (it.kind != Kind::Label) continue;
    // Made labels have no name and are found by id. Of two named labels that are alike, emplace
    // keeps the first.
    if (it.op.empty()) code.anchor_at[it.id] = static_cast<int>(k);
    else code.label_at.emplace(it.op, static_cast<int>(k));
  }
  code.labels_version = code.version;
}
}  // namespace

// The position holds only until items are next inserted or removed; -1 when there is no such
// label.
int Code::label_index(const std::string& name) const {
  index_labels(*this);
  auto f = label_at.find(name);
  return f == label_at.end() ? -1 : f->second;
}

int Code::anchor_index(int id) const {
  index_labels(*this);
  auto f = anchor_at.find(id);
  return f == anchor_at.end() ? -1 : f->second;
}

// Searches every item, not just labels, and uses no table; byte_copy finds its jump again this way
// after compacting.
int Code::index_of(int id) const {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].id == id) return static_cast<int>(i);
  return -1;
}

// Lines that are not understood do not fail the parse; a missing final line feed or an
// unresolvable relative jump does, and optimise_function then returns its input. Items own copies
// of their text, so the result does not depend on the argument's lifetime.
std::optional<Code> parse(const std::string& text, bool rtext) {
  Code code;
  code.rtext = rtext;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) return std::nullopt;  // every line ends with a line feed
    add_line(code, std::string_view(text).substr(pos, nl - pos));
    pos = nl + 1;
  }
  // Must wait until all lines are in, because the targets lie after their jumps.
  if (!resolve_relative(code)) return std::nullopt;
  return code;
}

}  // namespace mz7::opt

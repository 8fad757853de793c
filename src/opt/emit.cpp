// Sizes of items, and the items written back as assembly text.
#include "opt/ir.h"

namespace mz7::opt {

namespace {

// The result is in bytes: a symbolic or indexed operand carries one extra address word, so "MOV
// @X, @Y(R1)" takes 2 + 2 + 2 = 6.
int extra_words(const Opnd& o) { return o.mode == Mode::Sym || o.mode == Mode::Idx ? 2 : 0; }

// The byte distance from the start of item `from` to the start of item
// `to`; nullopt when a size on the way is not known.
std::optional<long> distance(const Code& code, int from, int to) {
  long d = 0;
  int lo = from < to ? from : to, hi = from < to ? to : from;
  // The item at `hi` is not counted, as the distance ends at its start. Items killed but not yet
  // compacted are empty text and add 0.
  for (int k = lo; k < hi; ++k) {
    int s = size_of(code.items[static_cast<size_t>(k)]);
    if (s < 0) return std::nullopt;
    d += s;
  }
  return from < to ? d : -d;
}

std::string pad_to(std::string s, size_t col) {
  if (s.size() < col) s.append(col - s.size(), ' ');
  else s += ' ';
  return s;
}

// An anchor's offset is worked out afresh from the present positions, so it follows items inserted
// or removed in between. On failure the "$" only fills the place and `ok` tells the caller.
std::string jump_operand(const Code& code, int i, bool* ok) {
  const Item& it = code.items[static_cast<size_t>(i)];
  if (it.a.mode != Mode::Anchor) return opnd_text(it.a, code.rtext);
  int t = code.anchor_index(it.a.target);
  auto d = t < 0 ? std::nullopt : distance(code, i, t);
  if (!d || *d < -256 || *d > 256 || (*d < 0 && it.op == "B")) {
    *ok = false;
    return "$";
  }
  return *d >= 0 ? "$ + " + std::to_string(*d) : "$ - " + std::to_string(-*d);
}

// Short jumps reach from 128 words back to 127 on from the next word.
bool in_range(const Code& code, int i) {
  const Item& it = code.items[static_cast<size_t>(i)];
  if (it.fmt != Fmt::Jump) return true;
  int t = it.a.mode == Mode::Anchor ? code.anchor_index(it.a.target) : code.label_index(it.a.expr);
  if (t < 0) return false;
  auto d = distance(code, i, t);
  // `d` counts from the jump itself and the reach from the word after it, hence the 2: a `d` of
  // 256 gives 254, the furthest forward, and -254 gives -256, the furthest back.
  return d && *d - 2 >= -256 && *d - 2 <= 254;
}

}  // namespace

int size_of(const Item& it) {
  switch (it.kind) {
    case Kind::Label:
      return 0;
    case Kind::Text:
      // A call's "DATA F" is one word.
      if (it.call_data && it.raw.find(',') == std::string::npos) return 2;
      // One line of unknown size makes every distance across it unknown, so a short jump over it
      // counts as out of range.
      return it.raw.empty() || it.raw[0] == '*' ? 0 : -1;
    case Kind::Op:
      break;
  }
  Fmt f = it.fmt;
  if (f == Fmt::RegImm || f == Fmt::Imm) return 4;
  if (f == Fmt::Jump || f == Fmt::RegCount) return 2;
  return 2 + extra_words(it.a) + extra_words(it.b);
}

std::string opnd_text(const Opnd& o, bool rtext) {
  std::string r = o.reg >= 0 ? (rtext ? "R" : "") + std::to_string(o.reg) : "";
  switch (o.mode) {
    case Mode::Reg: return r;
    case Mode::Ind: return "*" + r;
    case Mode::IndInc: return "*" + r + "+";
    case Mode::Sym: return "@" + o.expr;
    case Mode::Idx: return "@" + o.expr + "(" + r + ")";
    case Mode::Imm:
    case Mode::Label: return o.expr;
    default: return "";
  }
}

std::optional<long> item_distance(const Code& code, int from, int to) {
  // jumps.cpp declares this function itself, not through a header, so a change of signature must
  // be made there too.
  return distance(code, from, to);
}

std::string emit(const Code& code, bool* ok) {
  std::string out;
  *ok = true;
  for (size_t k = 0; k < code.items.size(); ++k) {
    const Item& it = code.items[k];
    int i = static_cast<int>(k);
    // A killed item is an empty text and would otherwise come out as a blank line.
    if (it.dead) continue;
    if (it.kind == Kind::Label) {
      if (it.op.empty()) continue;
      out += it.op;
      if (!it.label_inline) out += '\n';
      continue;
    }
    // The text is still built to the end after a failure, so it may be used only when `ok` is
    // still true.
    if (it.kind == Kind::Op && !in_range(code, i)) *ok = false;
    // A jump to an anchor is rewritten even when unchanged, since the "$ + n" in its raw text may
    // no longer fit.
    if (it.kind == Kind::Text || (!it.changed && it.a.mode != Mode::Anchor)) {
      out += it.raw;
      out += '\n';
      continue;
    }
    std::string line = pad_to("      ", 7) + it.op;
    line = pad_to(line, 15);
    if (it.fmt == Fmt::Jump) {
      line += jump_operand(code, i, ok);
    } else {
      line += opnd_text(it.a, code.rtext);
      if (it.b.mode != Mode::None) line += ", " + opnd_text(it.b, code.rtext);
    }
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace mz7::opt

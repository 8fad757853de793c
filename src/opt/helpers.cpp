// Walking and changing the code.
#include "opt/rules.h"

namespace mz7::opt {

namespace {
bool is_comment(const Item& it) {
  return it.kind == Kind::Text && (it.raw.empty() || it.raw[0] == '*');
}
}  // namespace

// A label ends the search with -1, as does data: code may be entered there, so two instructions
// found this way have no label between them.
int next_op(const Code& code, int i) {
  for (int k = i + 1; k < static_cast<int>(code.items.size()); ++k) {
    const Item& it = code.items[static_cast<size_t>(k)];
    if (it.kind == Kind::Op) return k;
    if (!is_comment(it)) return -1;
  }
  return -1;
}

int prev_op(const Code& code, int i) {
  for (int k = i - 1; k >= 0; --k) {
    const Item& it = code.items[static_cast<size_t>(k)];
    if (it.kind == Kind::Op) return k;
    if (!is_comment(it)) return -1;
  }
  return -1;
}

void set_op(Item& it, const std::string& op, Opnd a, Opnd b) {
  it.kind = Kind::Op;
  it.op = op;
  // The format must follow the mnemonic, because size_of and the flow analysis choose by it.
  it.fmt = format_of(op);
  it.a = std::move(a);
  it.b = std::move(b);
  it.changed = true;
}

Item make_op(const std::string& op, Opnd a, Opnd b) {
  Item it;
  set_op(it, op, std::move(a), std::move(b));
  return it;
}

// The slot stays, so indices the caller holds remain valid until compact().
void erase(Code& code, int i) { code.kill(static_cast<size_t>(i)); }

void Code::compact() {
  size_t to = 0;
  for (size_t k = 0; k < items.size(); ++k) {
    if (items[k].dead) continue;
    if (to != k) items[to] = std::move(items[k]);
    ++to;
  }
  if (to == items.size()) return;
  items.resize(to);
  // Items have moved, so label positions worked out earlier no longer hold; with nothing dead the
  // version stays.
  ++version;
}

}  // namespace mz7::opt

// Reads and evaluates one expression. Terms are combined strictly left to
// right; unary signs are counted in a loop, so no input nests the reader.
#include "expr.h"

#include "lex.h"

namespace mz7::as {
namespace {

// Keeps sums far from overflow whatever the number of terms.
constexpr int64_t kLimit = int64_t(1) << 40;

// Turns expression text into one Value with a single cursor, pos_, which run, term and the primary
// readers advance in turn. run folds a term into the accumulator as soon as it is read, so 10-3+2
// gives 9. A reader that fails returns nullopt and leaves its message in the EvalResult they
// share, which run hands back. symbol_names walks the same lexical forms without evaluating, so it
// needs no resolver.
class Reader {
 public:
  // The resolver is held by reference and must outlive the reader; evaluate builds and runs the
  // reader in one expression.
  Reader(std::string_view text, const Resolver& resolve, int64_t here)
      : s_(text), resolve_(resolve), here_(here) {}

  // A value is set only when the text ends right after a complete term. Where a term fails, the
  // loop is left with the message already stored by that term.
  EvalResult run() {
    EvalResult r;
    std::optional<Value> acc = term(r);
    while (acc) {
      skip();
      if (at_end()) {
        r.value = acc;
        return r;
      }
      char op = s_[pos_];
      if (op != '+' && op != '-') return fail(r, "unexpected '" + printable(s_.substr(pos_, 1)) + "' in expression");
      ++pos_;
      std::optional<Value> rhs = term(r);
      if (!rhs) break;
      acc = op == '+' ? add(*acc, *rhs) : subtract(*acc, *rhs);
      if (!acc) return fail(r, "invalid relocatable arithmetic");
      // Checked after each step, so an oversized sum is not carried into the next addition.
      if (acc->num > kLimit || acc->num < -kLimit) return fail(r, "value out of range");
    }
    return r;
  }

 private:
  bool at_end() const { return pos_ >= s_.size(); }
  void skip() {
    while (!at_end() && is_blank(s_[pos_])) ++pos_;
  }
  // The first message is kept, since later ones may only follow from it.
  static EvalResult& fail(EvalResult& r, std::string msg) {
    r.value.reset();
    if (r.error.empty()) r.error = std::move(msg);
    return r;
  }

  // A primary with any number of leading signs.
  std::optional<Value> term(EvalResult& r) {
    // Only the parity of the minus signs counts: --5 is 5, and --LABEL is allowed where -LABEL is
    // refused.
    bool negate = false;
    for (skip(); !at_end() && (s_[pos_] == '-' || s_[pos_] == '+'); skip()) {
      if (s_[pos_] == '-') negate = !negate;
      ++pos_;
    }
    std::optional<Value> v = primary(r);
    if (!v || !negate) return v;
    if (!v->is_abs()) {
      fail(r, "a relocatable value cannot be negated");
      return std::nullopt;
    }
    v->num = -v->num;
    return v;
  }

  std::optional<Value> primary(EvalResult& r) {
    if (at_end()) {
      // evaluate has trimmed the text, so an empty s_ means nothing was written, while "5+" is an
      // expression cut short.
      fail(r, s_.empty() ? "missing expression" : "expression ends early");
      return std::nullopt;
    }
    char c = s_[pos_];
    // Must precede the symbol test, because "$" can also start a name: "$+2" is the location plus
    // 2, "$A" is a symbol.
    if (c == '$' && (pos_ + 1 >= s_.size() || !is_symbol_char(s_[pos_ + 1]))) {
      ++pos_;
      return Value::relocatable(here_);
    }
    if (is_symbol_start(c)) return symbol(r);
    if (is_digit(c)) return number(r, 10, pos_);
    if (c == '>') return number(r, 16, pos_ + 1);
    if (c == '\'') return character(r);
    fail(r, "unexpected '" + printable(s_.substr(pos_, 1)) + "' in expression");
    return std::nullopt;
  }

  std::optional<Value> symbol(EvalResult& r) {
    size_t start = pos_;
    while (!at_end() && is_symbol_char(s_[pos_])) ++pos_;
    std::string_view name = s_.substr(start, pos_ - start);
    // Register names are tried first, so R5 gives 5 without asking the resolver, while R16 goes to
    // it as an ordinary name.
    if (auto reg = register_name(name)) return Value::absolute(*reg);
    std::optional<Value> v = resolve_(name);
    if (!v) {
      if (r.unknown.empty()) r.unknown = std::string(name);
      fail(r, "undefined symbol '" + printable(name) + "'");
    }
    return v;
  }

  static int digit_value(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Larger than both bases, so number rejects the character.
    return 99;
  }

  std::optional<Value> number(EvalResult& r, int base, size_t from) {
    pos_ = from;
    int64_t n = 0;
    size_t start = pos_;
    // Takes in symbol characters, not just digits, so 12X is one bad number and not 12 followed by
    // a stray X.
    while (!at_end() && (is_symbol_char(s_[pos_]))) {
      int d = digit_value(s_[pos_]);
      if (d >= base) {
        fail(r, "bad number '" + printable(s_.substr(start, pos_ + 1 - start)) + "'");
        return std::nullopt;
      }
      n = n * base + d;
      // Testing after each digit keeps n small before the next multiplication, however long the
      // text.
      if (n > 0xFFFF) {
        fail(r, "number too large");
        return std::nullopt;
      }
      ++pos_;
    }
    if (pos_ == start) {
      fail(r, "missing hexadecimal digits after '>'");
      return std::nullopt;
    }
    return Value::absolute(n);
  }

  // 'c' or 'cc' ('' stands for one quote): one or two bytes, first byte high.
  std::optional<Value> character(EvalResult& r) {
    ++pos_;
    int64_t n = 0;
    int count = 0;
    for (;;) {
      if (at_end()) {
        fail(r, "unterminated character constant");
        return std::nullopt;
      }
      char c = s_[pos_++];
      if (c == '\'') {
        // A quote followed by another is data, and a single one closes the constant. 'AB' gives
        // 0x41 * 256 + 0x42 = 0x4142, and '''' gives 0x27.
        if (at_end() || s_[pos_] != '\'') break;
        ++pos_;
      }
      if (++count > 2) {
        fail(r, "character constant longer than two characters");
        return std::nullopt;
      }
      n = n * 256 + uint8_t(c);
    }
    if (count == 0) {
      fail(r, "empty character constant");
      return std::nullopt;
    }
    return Value::absolute(n);
  }

  std::string_view s_;
  const Resolver& resolve_;
  int64_t here_;
  size_t pos_ = 0;
};

}  // namespace

std::vector<std::string_view> symbol_names(std::string_view s) {
  std::vector<std::string_view> names;
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == '\'') {  // a character constant: skip to its closing quote
      for (++i; i < s.size(); ++i) {
        if (s[i] != '\'') continue;
        if (i + 1 < s.size() && s[i + 1] == '\'') ++i;
        else break;
      }
      ++i;
    } else if (is_digit(c) || c == '>') {
      // Swallows the whole number, so the letters in >A0 or 12AB are not taken for names.
      for (++i; i < s.size() && is_symbol_char(s[i]); ++i) {
      }
    } else if (is_symbol_start(c)) {
      size_t start = i;
      while (i < s.size() && is_symbol_char(s[i])) ++i;
      std::string_view name = s.substr(start, i - start);
      if (name != "$" && !register_name(name)) names.push_back(name);
    } else {
      ++i;
    }
  }
  return names;
}

EvalResult evaluate(std::string_view text, const Resolver& resolve, int64_t here) {
  return Reader(trim(text), resolve, here).run();
}

}  // namespace mz7::as

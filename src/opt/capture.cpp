// The hook between the code generator and the writer under -O: a
// function's text is gathered, and at its end improved and written. A
// function with an error report or an #asm block is written as it was
// generated, so that reports and hand-written code stay exactly as without
// -O.
#include "common/compiler.h"
#include "opt/optimiser.h"

namespace mz7 {

void Compiler::opt_begin() {
  if (opt.optimize != 1 || optst.active) return;
  optst.active = true;
  optst.saved_output = wr.output;
  optst.text.clear();
  optst.head.clear();
  optst.errcnt = er.errcnt;
  optst.verbatim = false;
  wr.output = OptState::UNIT;
}

// What was gathered so far is the function's head (its DEF and its label),
// kept apart from the body that the optimiser takes in.
void Compiler::opt_head() {
  if (!optst.active) return;
  optst.head = std::move(optst.text);
  optst.text.clear();
}

// The function's name: the label that ends the head.
namespace {
std::string head_label(const std::string& head) {
  size_t end = head.size();
  if (end && head[end - 1] == '\n') --end;
  size_t start = head.rfind('\n', end ? end - 1 : 0);
  start = start == std::string::npos ? 0 : start + 1;
  if (start >= end) return "";
  std::string name = head.substr(start, end - start);
  return name.find_first_of(" \t*") == std::string::npos ? name : "";
}
}  // namespace

// Writes text through the ordinary writer, line by line.
void Compiler::opt_write(const std::string& text) {
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    size_t end = nl == std::string::npos ? text.size() : nl;
    outview(std::string_view(text).substr(pos, end - pos));
    if (nl != std::string::npos) newline();
    pos = end + 1;
  }
}

void Compiler::opt_end() {
  if (!optst.active) return;
  optst.active = false;
  wr.output = optst.saved_output;
  std::string text = std::move(optst.text);
  optst.text.clear();
  bool keep = optst.verbatim || er.errcnt != optst.errcnt;
  opt_write(optst.head);
  opt_write(keep ? text
                 : opt::optimise_function(text, opt.rtext == 1, &optst.unit, head_label(optst.head)));
}

// An early end while a function is gathered: what was gathered is written
// as it is, so that nothing of the output is lost.
void Compiler::opt_abandon() {
  if (!optst.active) return;
  optst.active = false;
  wr.output = optst.saved_output;
  std::string text = std::move(optst.text);
  optst.text.clear();
  opt_write(optst.head);
  opt_write(text);
}

int16_t Compiler::output_unit() const { return optst.active ? optst.saved_output : wr.output; }

}  // namespace mz7

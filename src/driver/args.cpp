// The compiler's option table and what each option sets.
#include "driver/args.h"

namespace mz7 {

namespace {

using cli::Arg;

int id(CompilerOpt o) { return static_cast<int>(o); }

// A directory for -I, without trailing slashes so that names found through
// it read as DIR/name in diagnostics.
std::string include_dir(std::string d) {
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  return d;
}

// -Wnul turns the warning of a NUL byte on, -Wno-nul off.
std::string apply_warning(const std::string& name, Args& a) {
  if (name == "nul" || name == "no-nul") {
    a.opt.warn_nul = name == "nul";
    return "";
  }
  return "unknown warning option '-W" + name + "'";
}

// Sets what one option stands for; returns an error text, empty if none.
std::string apply(const cli::Parsed& p, Args& a) {
  switch (static_cast<CompilerOpt>(p.id)) {
    case CompilerOpt::CText: a.opt.ctext = 1; break;
    case CompilerOpt::Comments: a.opt.atext = 1; break;
    case CompilerOpt::RRegisters: a.opt.rtext = 1; break;
    case CompilerOpt::InlinePush: a.opt.pushin = 1; break;
    case CompilerOpt::TestMode: a.opt.test_mode = 1; break;
    case CompilerOpt::Optimize: a.opt.optimize = 1; break;
    case CompilerOpt::Verbose: a.opt.verbose = true; break;
    case CompilerOpt::Help: a.help = true; break;
    case CompilerOpt::Version: a.version = true; break;
    case CompilerOpt::KeepUnderscore: a.keep_underscore = true; break;
    case CompilerOpt::KeepOutput: a.opt.keep_output = true; break;
    case CompilerOpt::NoWarnings: a.opt.warn_nul = false; break;
    case CompilerOpt::Warning: return apply_warning(p.value, a);
    case CompilerOpt::Output:
      a.output = p.value;
      a.have_output = true;
      break;
    case CompilerOpt::Include:
      if (p.value.empty()) return "option '-I' needs a directory";
      a.include_dirs.push_back(include_dir(p.value));
      break;
  }
  return "";
}

}  // namespace

const cli::Table& compiler_options() {
  static const cli::Table table = {
      {id(CompilerOpt::CText), 'c', "c-text", Arg::None},
      {id(CompilerOpt::Comments), 'a', "comments", Arg::None},
      {id(CompilerOpt::RRegisters), 'r', "r-registers", Arg::None},
      {id(CompilerOpt::InlinePush), 'p', "inline-push", Arg::None},
      {id(CompilerOpt::TestMode), 't', "test-mode", Arg::None},
      {id(CompilerOpt::Optimize), 'O', "optimize", Arg::None},
      {id(CompilerOpt::Verbose), 'v', "verbose", Arg::None},
      {id(CompilerOpt::Help), 'h', "help", Arg::None},
      {id(CompilerOpt::Version), 0, "version", Arg::None},
      {id(CompilerOpt::KeepUnderscore), 0, "keep-underscore", Arg::None},
      {id(CompilerOpt::KeepOutput), 0, "keep-output", Arg::None},
      {id(CompilerOpt::NoWarnings), 'w', nullptr, Arg::None},
      {id(CompilerOpt::Warning), 'W', nullptr, Arg::Required},
      {id(CompilerOpt::Output), 'o', "output", Arg::Required},
      {id(CompilerOpt::Include), 'I', "include-dir", Arg::Required},
  };
  return table;
}

std::string parse_args(int argc, const char* const* argv, Args& a) {
  a.opt.verbose = false;
  cli::ParseResult r = cli::parse(argc, argv, compiler_options());
  if (!r.error.empty()) return r.error;
  for (const cli::Parsed& p : r.options) {
    std::string err = apply(p, a);
    if (!err.empty()) return err;
  }
  for (const std::string& s : r.operands) {
    if (a.have_input) return "more than one input file: '" + s + "'";
    a.input = s;
    a.have_input = true;
  }
  return "";
}

}  // namespace mz7

// The compiler's option table and what each option sets.
#include "driver/args.h"

#include <cctype>

#include "common/limits.h"

namespace mz7 {

namespace {

using cli::Arg;

// The option table holds plain ints; apply casts them back to CompilerOpt, so both ends must use
// the same enum.
int id(CompilerOpt o) { return static_cast<int>(o); }

// A directory for -I, without trailing slashes so that names found through
// it read as DIR/name in diagnostics.
std::string include_dir(std::string d) {
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  // The size test above leaves at least one character, so "src//" becomes "src" but "/" stays "/".
  return d;
}

// The empty test comes first because s[0] is read right after it. The casts to unsigned char are
// needed because isalpha and isalnum are undefined for negative char values.
bool legal_name(const std::string& s) {
  if (s.empty() || !(isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (char c : s)
    if (!(isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

// -D NAME[=VALUE]: a #define before the first line, so it has to fit one.
std::string define(const std::string& v, Args& a) {
  // Only the first "=" splits: "A=B=C" gives name "A" and value "B=C". Without one, substr up to
  // npos takes the whole text as the name and the value is "1", while "A=" defines A as empty.
  // "=3" leaves an empty name, which legal_name rejects.
  size_t eq = v.find('=');
  std::string name = v.substr(0, eq);
  std::string value = eq == std::string::npos ? "1" : v.substr(eq + 1);
  if (!legal_name(name)) return "'-D " + v + "': '" + name + "' is not a name";
  if (value.find('\n') != std::string::npos || value.find('\0') != std::string::npos)
    return "'-D " + v + "': a definition is one line";
  if (value.find("/*") != std::string::npos) return "'-D " + v + "': a definition holds no comment";
  // The 1 counts the separator between name and value, so the two together may take at most
  // LINEMAX - 2 characters.
  if (name.size() + 1 + value.size() > static_cast<size_t>(LINEMAX - 1))
    return "'-D " + v + "': longer than a line";
  a.opt.defines.emplace_back(name, value);
  return "";
}

// -WNAME, -Wno-NAME, -Werror, -Wno-error, -Wall; an unknown -Wno-NAME is
// let pass, as other compilers do, so that shared flags do no harm.
std::string warning_option(const std::string& v, WarningOptions& w) {
  // rfind with position 0 matches only at the start, so this is a prefix test: "no-nul" turns off
  // "nul".
  bool off = v.rfind("no-", 0) == 0;
  std::string name = off ? v.substr(3) : v;
  if (name == "error") {
    w.as_errors = !off;
    return "";
  }
  // This sets every switch at once, so the order of application matters: "all" after "no-nul"
  // turns nul on again, while "grouping" after "no-all" leaves grouping as the only one on.
  // as_errors and all_off are not touched.
  if (name == "all" || name == "extra") {
    for (bool& on : w.on) on = !off;
    return "";
  }
  // Left unset by find_warning when the name is unknown, so it is read only after a true result.
  Warning which;
  if (find_warning(name, which)) w.on[static_cast<int>(which)] = !off;
  else if (!off) return "unknown warning option '-W" + v + "'";
  return "";
}

std::string color_option(const cli::Parsed& p, Args& a) {
  // A bare --color means always, not auto.
  if (!p.has_value || p.value == "always") a.color = ColorMode::Always;
  else if (p.value == "never") a.color = ColorMode::Never;
  else if (p.value == "auto") a.color = ColorMode::Auto;
  else return "option '--color' takes auto, always or never, not '" + p.value + "'";
  return "";
}

// -MD, -MP, -MF FILE, -MT TARGET.
std::string dep_option(const cli::Parsed& p, Args& a) {
  const std::string& v = p.value;
  if (v == "D") {
    a.deps.write = true;
  } else if (v == "P") {
    a.deps.phony = true;
    // Only noted here, since -MD may still follow; parse_args checks it once all options are
    // applied.
    a.dep_option_without_md = true;
  } else if (!v.empty() && (v[0] == 'F' || v[0] == 'T')) {
    // The name is either the separate next argument or the rest of this one: "Fout.d" gives
    // "out.d". A lone "F" with nothing after it ends up empty and is refused.
    std::string name = p.has_next ? p.next : v.substr(1);
    if (name.empty()) return "option '-M" + v.substr(0, 1) + "' needs a name";
    // A repeated -MF replaces the earlier file, while each -MT adds one more target.
    if (v[0] == 'F') a.deps.file = name;
    else a.deps.targets.push_back(name);
    a.dep_option_without_md = true;
  } else {
    return "unknown option '-M" + v + "'";
  }
  return "";
}

// Sets what one option stands for; returns an error text, empty if none.
std::string apply(const cli::Parsed& p, Args& a) {
  // Options that cannot fail break to the empty string at the end; the others return their error
  // text directly.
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
    case CompilerOpt::Warning: return warning_option(p.value, a.opt.warnings);
    case CompilerOpt::Output:
      a.output = p.value;
      // Kept apart from the name, so that a given -o can be told from none whatever its value.
      a.have_output = true;
      break;
    case CompilerOpt::Include:
      if (p.value.empty()) return "option '-I' needs a directory";
      a.include_dirs.push_back(include_dir(p.value));
      break;
    case CompilerOpt::Define: return define(p.value, a);
    case CompilerOpt::NoWarnings: a.opt.warnings.all_off = true; break;
    case CompilerOpt::Color: return color_option(p, a);
    case CompilerOpt::Depend: return dep_option(p, a);
  }
  return "";
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A 0 or nullptr marks a missing short or long form. The test on -M picks the values
// that are just "F" or "T", where no name is attached to the letter.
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
      {id(CompilerOpt::Define), 'D', "define", Arg::Required},
      {id(CompilerOpt::Color), 0, "color", Arg::Optional},
      {id(CompilerOpt::Depend), 'M', nullptr, Arg::Required, [](std::string_view v) { return v == "F" || v == "T"; }},
  };
  return table;
}

// Returns the first error, or an empty string on success. Settings applied before an error stay in
// a, so a caller should not use it after a failure. A missing input file is no error here:
// have_input just stays false.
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
  if (a.dep_option_without_md && !a.deps.write) return "-MF, -MT and -MP need -MD";
  return "";
}

}  // namespace mz7

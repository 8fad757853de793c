// The shared command-line parser. getopt_long does the reading; this file
// builds its tables from the program's, asks it to return operands in
// order (a leading '-' in the option string) and to report a missing value
// apart from an unknown option (a ':' after it), and words its errors.
#include "cli/options.h"

#include <getopt.h>

#include <map>

#ifndef MZ7_VERSION
#define MZ7_VERSION "1.0"
#endif

namespace mz7::cli {

namespace {

// Codes above every letter, for options that have only a long name.
constexpr int kLongOnlyBase = 256;

struct Tables {
  std::string shorts = "-:";
  std::vector<option> longs;
  std::map<int, size_t> by_code;  // getopt's return value -> table index
};

int has_arg(Arg a) {
  return a == Arg::None ? no_argument : a == Arg::Required ? required_argument : optional_argument;
}

bool long_taken(const Tables& t, const char* name) {
  for (const option& o : t.longs)
    if (std::string_view(o.name) == name) return true;
  return false;
}

Tables build(const Table& table) {
  Tables t;
  for (size_t i = 0; i < table.size(); ++i) {
    const OptionDef& s = table[i];
    int code = kLongOnlyBase + int(i);
    if (s.short_name) {
      code = static_cast<unsigned char>(s.short_name);
      if (t.by_code.count(code)) continue;
      t.shorts += s.short_name;
      // An optional value of a letter option must be attached, as getopt
      // wants; none of ours has one, so Required and None are enough.
      if (s.arg != Arg::None) t.shorts += ':';
    }
    t.by_code[code] = i;
    if (s.long_name && !long_taken(t, s.long_name))
      t.longs.push_back(option{s.long_name, has_arg(s.arg), nullptr, code});
  }
  t.longs.push_back(option{nullptr, 0, nullptr, 0});
  return t;
}

// "--name=value" -> "--name"
std::string option_word(const char* arg) {
  std::string s = arg ? arg : "";
  size_t eq = s.find('=');
  return eq == std::string::npos ? s : s.substr(0, eq);
}

// How many long names `word` (after its "--") stands for: one when it is a
// whole name, else as many as it is a prefix of.
int prefix_matches(const Tables& t, const std::string& word) {
  std::string name = word.substr(2);
  int n = 0;
  for (const option& o : t.longs) {
    if (!o.name) continue;
    if (name == o.name) return 1;
    if (std::string_view(o.name).substr(0, name.size()) == name) ++n;
  }
  return n;
}

std::string unknown(const Tables& t, int optopt_value, const char* arg) {
  if (optopt_value == 0 || std::string_view(arg ? arg : "").substr(0, 2) == "--") {
    std::string word = option_word(arg);
    if (prefix_matches(t, word) > 1) return "option '" + word + "' is ambiguous";
    if (optopt_value && t.by_code.count(optopt_value)) return "option '" + word + "' takes no argument";
    return "unknown option '" + word + "'";
  }
  return std::string("unknown option '-") + char(optopt_value) + "'";
}

std::string missing(int optopt_value, const char* arg) {
  std::string word = option_word(arg);
  if (word.substr(0, 2) != "--") word = std::string("-") + char(optopt_value);
  return "option '" + word + "' needs an argument";
}

}  // namespace

ParseResult parse(int argc, const char* const* argv, const Table& table) {
  ParseResult r;
  Tables t = build(table);
  // getopt may reorder the pointers it is given: it gets a copy.
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) args.push_back(const_cast<char*>(argv[i]));
  args.push_back(nullptr);
  opterr = 0;
  optind = 0;  // a full restart, so that every parse starts afresh
  for (;;) {
    int code = getopt_long(argc, args.data(), t.shorts.c_str(), t.longs.data(), nullptr);
    if (code == -1) break;
    const char* current = args[optind - 1];
    if (code == 1) {
      r.operands.emplace_back(optarg);
    } else if (code == '?') {
      r.error = unknown(t, optopt, current);
    } else if (code == ':') {
      r.error = missing(optopt, current);
    } else {
      const OptionDef& s = table[t.by_code.at(code)];
      Parsed p{s.id, optarg ? optarg : "", optarg != nullptr, "", false};
      if (s.takes_next && s.takes_next(p.value)) {
        if (optind >= argc) r.error = "option '-" + std::string(1, s.short_name) + p.value + "' needs an argument";
        else p.next = args[optind++], p.has_next = true;
      }
      r.options.push_back(std::move(p));
    }
    if (!r.error.empty()) break;
  }
  for (int i = optind; r.error.empty() && i < argc; ++i) r.operands.emplace_back(args[i]);
  optind = 0;
  return r;
}

std::vector<std::string> respell(const OptionDef& option, const Parsed& p) {
  std::vector<std::string> out;
  if (!option.short_name) {
    out.push_back(std::string("--") + option.long_name + (p.has_value ? "=" + p.value : ""));
  } else if (option.arg == Arg::None) {
    out.push_back(std::string("-") + option.short_name);
  } else if (p.has_next) {
    out.push_back(std::string("-") + option.short_name + p.value);
    out.push_back(p.next);
  } else {
    // Apart, so that an empty value stays one.
    out.push_back(std::string("-") + option.short_name);
    out.push_back(p.value);
  }
  return out;
}

const OptionDef* find(const Table& table, int id) {
  for (const OptionDef& s : table)
    if (s.id == id) return &s;
  return nullptr;
}

std::string program_name(const char* argv0, const char* fallback) {
  std::string s = argv0 ? argv0 : "";
  s = s.substr(s.find_last_of('/') + 1);
  return s.empty() ? fallback : s;
}

std::string version_line(const std::string& prog) { return prog + " " MZ7_VERSION; }

std::string usage_error(const std::string& prog, const std::string& message) {
  return prog + ": " + message + " (try '" + prog + " --help')";
}

}  // namespace mz7::cli

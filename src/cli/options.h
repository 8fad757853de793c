// One command-line parser for all the programs of the tool chain, on top of
// the C library's getopt_long: short options grouped or with their value
// attached (-carp, -oFILE) or as the next argument (-o FILE), long options
// as --name=VALUE or --name VALUE (unambiguous prefixes accepted), "--"
// ending the options, operands anywhere and kept in their order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mz7::cli {

enum class Arg { None, Required, Optional };

struct OptionDef {
  int id;                          // the code the program handles the option by
  char short_name;                 // 0 when the option has no letter
  const char* long_name;           // nullptr when the option has no long name
  Arg arg;
  // For a value that names a sub-option which takes a value of its own, as
  // in -MF FILE: says whether the next argument belongs to it. nullptr: never.
  bool (*takes_next)(std::string_view value) = nullptr;
};

struct Parsed {
  int id;
  std::string value;        // the option's value ("" when none)
  bool has_value = false;   // false for an Optional option given without one
  std::string next;         // the argument taken by takes_next
  bool has_next = false;
};

struct ParseResult {
  std::vector<Parsed> options;        // in command-line order
  std::vector<std::string> operands;  // in command-line order
  std::string error;                  // empty when the command line is good
};

using Table = std::vector<OptionDef>;

// Parses argv[1..argc-1] with the options of `table`; the first entry of a
// name wins when two share it, so a program can put its own in front of a
// table it takes over.
ParseResult parse(int argc, const char* const* argv, const Table& table);

// The option written back as one or two arguments that parse() reads the
// same way, for passing an option on to another program.
std::vector<std::string> respell(const OptionDef& option, const Parsed& p);

// The table entry of an id, nullptr when there is none.
const OptionDef* find(const Table& table, int id);

// The name of a program as run: argv[0]'s last component, or `fallback`.
std::string program_name(const char* argv0, const char* fallback);

// "PROG VERSION" as --version prints it for the tools.
std::string version_line(const std::string& prog);

// "PROG: MESSAGE (try 'PROG --help')", the form of every usage error.
std::string usage_error(const std::string& prog, const std::string& message);

}  // namespace mz7::cli

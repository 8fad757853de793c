// Fixed sizes of the compiler's tables and buffers, shared by every subsystem.
#pragma once
#include <cstdint>

namespace mz7 {

constexpr int LINESIZE = 82;      // a line buffer: 80 characters, terminator, guard
constexpr int LINESLACK = 8;     // room past a line buffer's end to copy 8 bytes at once
constexpr int LINEMAX = 80;       // last writable position of the preprocessed line
constexpr int RAWMAX = 79;        // longest line read from a source in one piece
constexpr int NAMESIZE = 7;       // six significant characters and the terminator
constexpr int NAMEMAX = 6;

constexpr int SYMSIZE = 13;       // one symbol entry
constexpr int NUMGLBS = 256;      // global slots (slot 0 unused)
constexpr int NUMLOCS = 40;       // local slots (slot 0 unused)
constexpr int GLBTABSIZE = NUMGLBS * SYMSIZE;  // 3328
constexpr int LOCTABSIZE = NUMLOCS * SYMSIZE;  // 520

// Field positions inside a symbol entry.
constexpr int IDENT = 7;
constexpr int TYPE = 8;
constexpr int OFFSET = 9;
constexpr int SIZE = 11;

// What a name stands for: the identity code in an entry's IDENT byte. A
// local entered as LABEL is an argument until its declaration, or a label.
enum Ident : unsigned char {
  LABEL = 0,
  VARIABLE = 1,
  ARRAY = 2,
  FUNCTION = 3,
  POINTER = 4,
  PTRAR1 = 5,  // array of pointers
  PTRAR2 = 6,  // pointer to pointers, or array of them given no size
};
// Object types, in an entry's TYPE byte; a type's code is also its size in
// bytes (char 1, int 2).
enum Type : unsigned char { UNK = 0, CCHAR = 1, CINT = 2 };
// How a global declaration is compiled: defined here, or only named as
// defined elsewhere ("extern").
enum Storage { DEFINED = 1, EXTERNAL = 2 };
// The OFFSET word of a function's entry: FUNC_CALLED while the function
// has only been called, FUNC_DEFINED once its body has been compiled.
constexpr int16_t FUNC_CALLED = 0, FUNC_DEFINED = 3;
// Which table an entry offset belongs to.
constexpr int16_t GLOBAL_TAB = 1, LOCAL_TAB = 2;

constexpr int MACSIZE = 1000;     // macro pool bytes
constexpr int LITSIZE = 4096;     // literal pool cells
constexpr int LITMAX = 4094;      // stores only below this cell

constexpr int WQSIZE = 60;        // loop queue words
constexpr int WQMAX = 57;         // 19 entries of 3 words
constexpr int SWQSIZE = 120;      // switch queue words (60 entries)

constexpr int NUNITS = 5;         // unit 0 (console) and four file units
constexpr int FNAMESIZE = 82;     // file name buffer: 81 characters and terminator

// Statement kinds recorded in lastst.
constexpr int STIF = 1, STWHILE = 2, STRETURN = 3, STBREAK = 4, STCONT = 5,
              STASM = 6, STEXP = 7, STDO = 8, STFOR = 9, STSWITCH = 10,
              STCASE = 11, STDEF = 12, STGOTO = 13, STLABEL = 14;

// A local frame stays below 32 KiB: offsets from the stack pointer are
// 16-bit words.
constexpr int32_t MAXFRAME = 32768;

// The deepest nesting of expressions (parenthesised lists, prefix
// operators, chains of "*", "=" and "?:") and of statements that is
// compiled. The parsers recurse once a level; the compilation runs on a
// thread whose stack (driver/big_stack.h) holds these depths many times
// over, also in the sanitizer builds (about 7 KB an expression level there).
constexpr int MAXEXPRDEPTH = 1000;
constexpr int MAXSTMTDEPTH = 5000;

}  // namespace mz7

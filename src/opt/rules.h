// The improvements, each a rule tried at one item of the code. A rule that
// applies changes the code and returns true; every rule checks that what
// the code computes stays the same (values still needed, the status where
// a jump reads it, the stack as the code after it finds it).
#pragma once
#include "opt/ir.h"
#include "opt/optimiser.h"

namespace mz7::opt {

// Helpers shared by the rules.
// The next instruction after item i on a straight path (comments skipped),
// or -1 at a label, a line of unknown text or the end.
int next_op(const Code& code, int i);
// The instruction before item i on a straight path, or -1.
int prev_op(const Code& code, int i);
void set_op(Item& it, const std::string& op, Opnd a, Opnd b = {});
void erase(Code& code, int i);
Item make_op(const std::string& op, Opnd a, Opnd b = {});
// Whether a value or an address may move across the instruction: it runs
// straight on and keeps register r (and, if asked, R14) as they are.
bool passable(const Item& it, int r, bool keeps_r14);

// rules/operands: stack traffic, operand forms, constants, reloads.
bool fold_address(Code& code, int i);
bool drop_push(Code& code, int i);
bool fold_operand(Code& code, int i);
bool simplify_register_ops(Code& code, int i);
bool drop_dead_write(Code& code, int i);
bool merge_moves(Code& code, int i);
bool carry_register(Code& code, int i);
bool late_constant(Code& code, int i);
bool load_constant(Code& code, int i);
bool shift_by_constant(Code& code, int i);
bool fold_constant(Code& code, int i);
bool form_in_place(Code& code, int i);
bool late_address(Code& code, int i);
bool left_in_place(Code& code, int i);
bool compare_with_zero(Code& code, int i);
bool compare_in_place(Code& code, int i);
// rules/pointers: addresses used where they are, auto-increment, byte copies.
bool post_increment(Code& code, int i);
bool byte_copy(Code& code, int i);
bool increment_at_use(Code& code, int i);
// rules/calls: reloads, returns, results pushed over arguments.
// (a pass over the whole function, once per round)
bool drop_reloads(Code& code);
bool jump_to_return(Code& code, int i);
bool repush_result(Code& code, int i);
// The direct entry of a function that calls itself and the direct calls
// of the functions the unit names; the function's name when it got an
// entry (and whether the entry expects R8 to hold the last argument).
// `name` is the function's label, written before its code.
bool add_direct_entry(Code& code, const Unit& unit, const std::string& name, bool& expects_r8);
// rules/conditions: comparisons and tests as jumps.
bool test_as_jump(Code& code, int i);
// rules/jumps: jumps to jumps, jumps over jumps, short jumps, dead code.
bool improve_jump(Code& code, int i);
bool drop_unreachable(Code& code, int i);
bool thread_known_test(Code& code, int i);
bool drop_unused_labels(Code& code);
bool improve_layout(Code& code);
// rules/values: what registers hold, to form addresses and indexes once.
bool reuse_values(Code& code);
// rules/registers: locals and arguments in registers, once per function.
bool keep_locals_in_registers(Code& code);

}  // namespace mz7::opt

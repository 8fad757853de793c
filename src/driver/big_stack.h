// Running the compilation on a thread of its own with a large stack: the
// parsers recurse once per level of statement and expression nesting, and
// the deepest nesting the compiler takes needs more stack than a program's
// main thread is sure to have.
#pragma once
#include <cstddef>
#include <functional>

namespace mz7 {

// Stack reserved for a compilation. Pages are only taken from the system
// as the recursion reaches them, so a shallow program costs no more.
constexpr size_t COMPILER_STACK_BYTES = size_t(256) << 20;

// Runs `work` on a thread with `bytes` of stack and returns its result;
// runs it on the calling thread when no such thread can be made (or on a
// host without threads, whose stack is sized when the program is linked).
// An exception thrown by `work` is thrown again here.
int run_with_stack(const std::function<int()>& work, size_t bytes = COMPILER_STACK_BYTES);

}  // namespace mz7

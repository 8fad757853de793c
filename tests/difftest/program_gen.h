// Random C programs in the language mz7 accepts, for differential testing
// of the optimiser: every program is deterministic (locals set before they
// are read, indexes masked into their arrays, divisors never 0, loops
// bounded, recursion bounded) and prints what it computed.
#pragma once
#include <cstdint>
#include <string>

namespace mz7test {

// The program of a seed; the same seed always gives the same text.
std::string random_program(uint64_t seed);

}  // namespace mz7test

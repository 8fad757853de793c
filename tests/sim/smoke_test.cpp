/*
 * Constructs a bare processor and checks that pc starts at 0.
 */
#include <gtest/gtest.h>
#include "sim/sim.h"
TEST(Smoke, Builds) { mz7::sim::Cpu c; EXPECT_EQ(c.pc, 0); }

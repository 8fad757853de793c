// The tests that drive the tool chain's binaries use the shared helpers:
// child processes with their streams captured, whole files, scratch files.
#pragma once

#include "test_support.h"

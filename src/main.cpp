// The mz7 program: hands the command line and the standard streams to the
// compiler library and returns its status.
#include "driver/mz7.h"

int main(int argc, char** argv) { return mz7::main_entry(argc, argv, mz7::Console{}); }

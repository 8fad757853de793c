# Runs "mz7-cycles --counts" on the benchmark programs and compares its
# listing, the exact instructions and cycles of every run, with the stored
# one. A change of code or timing shows here and is acknowledged by storing
# the new listing:
#   build/tools/run/mz7-cycles --counts tools/run/bench/*.c > tools/run/bench/counts.txt
# Variables: CYCLES (the program), PROGRAMS (;-list), EXPECTED (the file).
execute_process(COMMAND ${CYCLES} --counts ${PROGRAMS}
  OUTPUT_VARIABLE actual RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mz7-cycles --counts failed (${status}):\n${actual}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "the counts differ from ${EXPECTED}\nexpected:\n${expected}\nactual:\n${actual}")
endif()

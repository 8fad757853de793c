# Writes a C++ file holding the text of each run-time library module as a
# byte array, so that mz7run needs no files at run time.
# Invoked as: cmake -DOUT=file.cpp -DTABLE=NAME -DFILES=a.asm,b.asm -P embed.cmake
# and defines NAME (the modules in the order given) and NAME_COUNT.
string(REPLACE "," ";" FILES "${FILES}")
set(body "// Generated from runtime/ at build time; do not edit.\n")
string(APPEND body "#include \"runtime.h\"\n\nnamespace mz7::run {\n\nnamespace {\n")
set(table "")
set(index 0)
foreach(file IN LISTS FILES)
  get_filename_component(name "${file}" NAME)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(REGEX REPLACE "(([^,]*,){16})" "\\1\n    " bytes "${bytes}")
  string(APPEND body "const char module${index}[] = {\n    ${bytes}'\\0'};\n")
  string(APPEND table "    {\"${name}\", module${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "\n}  // namespace\n\nconst RuntimeModule ${TABLE}[] = {\n${table}};\n")
string(APPEND body "const int ${TABLE}_COUNT = ${index};\n\n}  // namespace mz7::run\n")
file(WRITE "${OUT}.tmp" "${body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")

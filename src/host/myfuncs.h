// Name conversions between the DOS and the Unix forms of a file name.
#pragma once

namespace mz7 {

char* str_tolower(char* path);     // A-Z to a-z, in place
char* unix2dos_path(char* path);   // "/" to backslash, in place
char* dos2unix_path(char* path);   // backslash to "/", in place

}  // namespace mz7

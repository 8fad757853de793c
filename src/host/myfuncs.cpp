// Name conversions between the DOS and the Unix forms of a file name.
#include "host/myfuncs.h"

namespace mz7 {

char* str_tolower(char* path) {
  if (!path) return path;
  for (char* p = path; *p; ++p)
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
  return path;
}

char* unix2dos_path(char* path) {
  if (!path) return path;
  for (char* p = path; *p; ++p)
    if (*p == '/') *p = '\\';
  return path;
}

char* dos2unix_path(char* path) {
  if (!path) return path;
  for (char* p = path; *p; ++p)
    if (*p == '\\') *p = '/';
  return path;
}

}  // namespace mz7

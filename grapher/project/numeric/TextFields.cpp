/*
 * Cuts delimited text into fields through a cursor the caller keeps between calls, and strips
 * folders from paths.
 */
#include "project/numeric/TextFields.h"

#include <cstring>

namespace grapher {

bool NextField(char delimiter, const char*& cursor, std::string& field) {
  field.clear();
  if (!cursor) return false;
  const char* end = std::strchr(cursor, delimiter);
  if (end) {
    field.assign(cursor, end);
    cursor = end + 1;
  } else {
    field.assign(cursor);
    // Null marks the end, so "a" plus a trailing delimiter still yields an empty second field
    // before the call returns false.
    cursor = nullptr;
  }
  return true;
}

std::string GetFileNameFromPath(const std::string& path) {
  const auto cut = path.find_last_of("/\\:");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace grapher

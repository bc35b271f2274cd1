/*
 * Joins both names, given first, into one indented, CRLF-ended line of text.
 */
#include "project/imports/RenamedImport.h"

namespace grapher {

std::string RenamedImportLine(const std::string& given, const std::string& made) {
  return "  \"" + given + "\" is imported already: the new variable is named \"" + made + "\"\r\n";
}

}  // namespace grapher

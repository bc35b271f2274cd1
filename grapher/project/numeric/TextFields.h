#pragma once
// Splitting tab-separated lines and taking file names out of paths.
#include <string>

namespace grapher {

// field = the text from the cursor up to the delimiter or the end; the cursor then points behind
// the delimiter, or becomes null at the end. False, with an empty field, for a null cursor.
bool NextField(char delimiter, const char*& cursor, std::string& field);
// The file name with its extension, without drive and folders ("/" and "\" both separate).
std::string GetFileNameFromPath(const std::string& path);

}  // namespace grapher

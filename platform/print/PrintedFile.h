#pragma once
// Printing to a file as every save writes one: the print goes to a temporary file beside the
// chosen one, which replaces it only when whole (files/SafeFileWriter.h), so a failed print
// (a full disk, a size limit) leaves the earlier file and a link's target as they were.
// Toolkit-free: the printing itself is the caller's.
#include <functional>
#include <string>

#include "files/Outcome.h"

namespace platform {

// Why a file to print to cannot be opened for writing ("No such file or directory", ...). A
// file the probe itself made is removed again.
std::string printFileOpenReason(const std::string& path);
// Has `print` write a PDF to the path it is given, and saves that as the file at `path` once it
// ends with its trailer: Qt's PDF output says nothing of failed writes, so the file itself is
// checked. Anything but a regular file (a device) is printed to in place and counts as written.
Outcome printPdfFile(const std::string& path, const std::function<Outcome(const std::string&)>& print);

}  // namespace platform

#pragma once
// Whether a print to a file worked: Qt's PDF output says neither why a file could not be
// opened nor that its writes failed, so the file is checked itself.
#include <string>

#include "Outcome.h"

namespace gradplot {

// Why a file to print to cannot be opened for writing ("No such file or directory", ...). A
// file the probe itself made is removed again.
std::string PrintFileOpenReason(const std::string& path);
// A PDF file that does not end with its trailer was not written whole (a full disk, a size
// limit): it is removed, and the reason returned. Anything but a regular file (a device) cannot
// be read back and counts as written.
platform::Outcome CheckPrintedPdf(const std::string& path);

}  // namespace gradplot

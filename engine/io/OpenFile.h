#pragma once
// Opening a file by name as the engine does: a file to read is only tested for opening
// (its reader opens it again), a file to write is tested, made when the run first writes to
// it and put in the earlier file's place when closed (DeferredFile.h). The console build
// asks again for a name when a file does not open or is refused; the library build tries once.
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "dialogue/FileAnswer.h"
#include "io/Console.h"
#include "io/OutputPermission.h"

namespace engine {

struct OpenedFile {
  std::string name;                      // the name that opened, or "S" when skipped
  std::unique_ptr<std::ofstream> stream;  // files opened for writing
  bool opened = false;
  bool failureTold = false;  // that it could not be written is on the screen
  std::string failure = {};  // why it did not open, in the library build
  bool skipped() const { return !opened; }
};

// Whether the file opens for reading (shared, read-only); a folder does not.
bool tryOpen(const std::string& name);

// With `regularOnly` a device or a FIFO is refused too (FileIdentity.h).
OpenedFile openForReading(Console& console, std::string name, bool regularOnly = false);
// With a request, the file is first checked and named on the screen (OutputPermission.h).
OpenedFile openForWriting(Console& console, std::string name, std::optional<OutputRequest> request = std::nullopt);

// The name part of an answer line: from a replayed file columns 2-256, the fixed name
// field of the CON file; from the keyboard the whole line.
std::string nameField(const Console& console, std::string_view line);

// A name with the blanks around it removed; "S" or "s" followed by blanks in the first
// `columns` columns is a request to skip.

}  // namespace engine

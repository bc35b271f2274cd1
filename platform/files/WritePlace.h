#pragma once
// Where a write of a name lands, taken when the user is asked about it: the file its links
// end at and the identity of the folder that holds that file. While a question is open, another
// user of a shared folder may re-point a link at the name (or put one in the place of its
// folder); a write checks the place it was agreed for and writes nothing when the name now
// leads elsewhere.
#include <sys/types.h>

#include <optional>
#include <string>

namespace platform {

struct WritePlace {
  std::string target;  // the name's links followed as the system would (SaveTarget.h)
  dev_t folderDevice = 0;
  ino_t folderInode = 0;
  bool operator==(const WritePlace&) const = default;
};

WritePlace writePlaceOf(const std::string& name);

// Why `name` is not written now that it no longer leads to `agreed`, naming where it leads;
// empty while it does.
std::string placeChange(const std::string& name, const WritePlace& agreed);

// The places the user of this process agreed to have written, by the name's full form: a
// question asked in a dialog records its name's place here, and every later save of that name
// (SafeFileWriter) writes only while the name leads there.
void rememberAgreedPlace(const std::string& name, const WritePlace& place);
std::optional<WritePlace> agreedPlaceOf(const std::string& name);
// Forgets every agreed place, for a process whose agreements hold for one task (a library run).
void forgetAgreedPlaces();

}  // namespace platform

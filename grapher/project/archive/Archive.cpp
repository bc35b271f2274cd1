/*
 * Turns values into bytes and bytes back into values, in whichever direction the archive was made
 * for. Values reach Put when storing and Take when loading; both work on bytes_, which is emptied
 * into the sink or refilled from the source, while handedOver_ counts the bytes outside it. Object
 * records build on this: WriteObject and ReadRecord number classes and objects in the same order,
 * so a stored index finds its entry again. With a sink, Finish must come last, as Put hands over
 * only once a full piece is held.
 */
#include "project/archive/Archive.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace grapher {
namespace {

constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000u;

static_assert(std::endian::native == std::endian::little, "the archive writes host words as they are");

}  // namespace

Archive::Archive() = default;

Archive::Archive(Sink sink) : sink_(std::move(sink)) { bytes_.reserve(kPieceBytes); }

Archive Archive::Counting() {
  Archive archive;
  archive.counting_ = true;
  return archive;
}

// loadSize_ is taken from the member, as the parameter has been moved from by then; this needs
// bytes_ declared before loadSize_.
Archive::Archive(std::vector<std::uint8_t> bytes, const SerialClassRegistry* registry)
    : storing_(false), bytes_(std::move(bytes)), loadSize_(bytes_.size()), registry_(registry) {}

Archive::Archive(Source source, std::uint64_t size, const SerialClassRegistry* registry)
    : storing_(false), source_(std::move(source)), loadSize_(size), registry_(registry) {}

void Archive::Fail(ArchiveError::Kind kind, const std::string& what) { throw ArchiveError(kind, what); }

// Counting leaves bytes_ empty, so Size is handedOver_ alone. Otherwise the whole run is appended
// before the size is tested, so one run is never split between two pieces.
void Archive::Put(const void* data, std::size_t size) {
  if (counting_) {
    handedOver_ += size;
  } else {
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
    if (sink_ && bytes_.size() >= kPieceBytes) HandOver();
  }
  if (Size() >= nextReport_) Report(Size());
}

// Uses up the held bytes first, then refills. With 4 bytes held and 10 wanted, 4 are copied, a new
// piece is pulled, 6 come from its front and position_ becomes 6. The check against Remaining
// comes first, so the new piece surely holds the rest.
void Archive::Take(void* data, std::size_t size) {
  if (size > Remaining()) Fail(ArchiveError::Kind::EndOfFile, "Unexpected end of file");
  auto* out = static_cast<std::uint8_t*>(data);
  const std::size_t held = std::min(size, bytes_.size() - position_);
  if (held > 0) std::memcpy(out, bytes_.data() + position_, held);
  position_ += held;
  if (held < size) {
    // Only a source has more: what is held is used up.
    handedOver_ += bytes_.size();
    // These bytes now count in handedOver_; were position_ not reset, Size would count them twice
    // and Remaining would come out too small.
    bytes_.clear();
    position_ = 0;
    const std::size_t rest = size - held;
    if (rest >= kPieceBytes) {
      Pull(out + held, rest);
      handedOver_ += rest;
    } else {
      bytes_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(kPieceBytes, Remaining())));
      Pull(bytes_.data(), bytes_.size());
      std::memcpy(out + held, bytes_.data(), rest);
      position_ = rest;
    }
  }
  if (Size() >= nextReport_) Report(Size());
}

void Archive::Pull(void* data, std::size_t size) {
  // A source that ends early was cut short, as by a file that shrank while it was read.
  if (!source_ || source_(static_cast<std::uint8_t*>(data), size) != size)
    Fail(ArchiveError::Kind::EndOfFile, "Unexpected end of file");
}

// Moves the count from bytes_ to handedOver_, so Size stays the same; clear keeps the buffer's
// capacity for the next piece.
void Archive::HandOver() {
  if (bytes_.empty()) return;
  sink_(bytes_.data(), bytes_.size());
  handedOver_ += bytes_.size();
  bytes_.clear();
}

void Archive::Finish() {
  if (sink_) HandOver();
  if (progress_) progress_(Size(), progressTotal_);
}

// Starting at Size makes the next Put or Take report at once. UINT64_MAX keeps Report from calling
// an empty progress_.
void Archive::SetProgress(Progress progress, std::uint64_t total) {
  progress_ = std::move(progress);
  progressTotal_ = total;
  nextReport_ = progress_ ? Size() : UINT64_MAX;
}

// For a total of 1000 the step is 5, and from 998 the next report is at 1000, not 1003. Totals
// under 200 would give a step of 0, hence the least step of 1.
void Archive::Report(std::uint64_t done) {
  progress_(done, progressTotal_);
  // The end of the expected bytes is always reported; past it only Finish reports.
  nextReport_ = done < progressTotal_ ? std::min(done + std::max<std::uint64_t>(progressTotal_ / 200, 1), progressTotal_)
                                      : UINT64_MAX;
}

void Archive::IoBytes(std::uint8_t* data, std::size_t size) {
  if (size == 0) return;  // an empty list's data may be null, which memcpy must not see
  if (storing_)
    Put(data, size);
  else
    Take(data, size);
}

void Archive::Io(std::uint8_t& value) { IoBytes(&value, 1); }
void Archive::Io(std::uint16_t& value) { IoBytes(reinterpret_cast<std::uint8_t*>(&value), 2); }
void Archive::Io(std::uint32_t& value) { IoBytes(reinterpret_cast<std::uint8_t*>(&value), 4); }
void Archive::Io(std::int32_t& value) { IoBytes(reinterpret_cast<std::uint8_t*>(&value), 4); }
void Archive::Io(float& value) { IoBytes(reinterpret_cast<std::uint8_t*>(&value), 4); }
void Archive::IoBounded(float& value, float lo, float hi) {
  Io(value);
  RefuseUnless(value >= lo && value <= hi);  // false also for NaN
}
void Archive::IoBounded(std::int32_t& value, std::int32_t lo, std::int32_t hi) {
  Io(value);
  RefuseUnless(value >= lo && value <= hi);
}
void Archive::RefuseUnless(bool valid) {
  if (IsLoading() && !valid) Fail(ArchiveError::Kind::BadValue, "Stored value out of range");
}

void Archive::Io(double& value) { IoBytes(reinterpret_cast<std::uint8_t*>(&value), 8); }

void Archive::Io(bool& value) {
  std::uint32_t word = value ? 1 : 0;
  Io(word);
  value = word != 0;
}

// The word is unsigned, so a loaded time lies between 0 and 4294967295.
void Archive::IoTime(std::int64_t& seconds) {
  std::uint32_t word = static_cast<std::uint32_t>(seconds);
  Io(word);
  seconds = word;
}

// Dividing the bytes left avoids a product that could overflow: with 10 bytes left and 4 per
// element, 2 pass and 3 are refused. A bytesPerElement of 0 skips this test, but a negative count
// still fails.
void Archive::IoCount(std::int32_t& count, std::size_t bytesPerElement) {
  Io(count);
  if (storing_) return;
  if (count < 0) Fail(ArchiveError::Kind::BadCount, "Negative count in file");
  if (bytesPerElement > 0 && static_cast<std::size_t>(count) > Remaining() / bytesPerElement)
    Fail(ArchiveError::Kind::BadCount, "Count exceeds the data left in the file");
}

// Length 254 fits the single byte; 300 is stored as FF, then 012C as a word. Length 65534 already
// takes the 4-byte form, because the word FFFE has another meaning to the reader.
void Archive::Io(std::string& value) {
  if (storing_) {
    const std::size_t length = value.size();
    if (length < 0xFF) {
      Write<std::uint8_t>(static_cast<std::uint8_t>(length));
    } else if (length < 0xFFFE) {
      Write<std::uint8_t>(0xFF);
      Write<std::uint16_t>(static_cast<std::uint16_t>(length));
    } else {
      Write<std::uint8_t>(0xFF);
      Write<std::uint16_t>(0xFFFF);
      Write<std::uint32_t>(static_cast<std::uint32_t>(length));
    }
    Put(value.data(), length);
    return;
  }
  std::uint32_t length = Read<std::uint8_t>();
  if (length == 0xFF) {
    length = Read<std::uint16_t>();
    // 0xFFFE marks a wide-character string, which these files never hold.
    if (length == 0xFFFE) Fail(ArchiveError::Kind::BadCount, "Unsupported string form");
    if (length == 0xFFFF) length = Read<std::uint32_t>();
  }
  // Checked before resize, so a damaged length cannot ask for more memory than the file has bytes
  // left.
  if (length > Remaining()) Fail(ArchiveError::Kind::EndOfFile, "String runs past the end of file");
  value.resize(length);
  Take(value.data(), length);
}

// 65534 is stored as one word; 65535 must take the long form, since that word is the escape
// itself.
void Archive::WriteListCount(std::uint32_t count) {
  if (count < 0xFFFF) {
    Write<std::uint16_t>(static_cast<std::uint16_t>(count));
  } else {
    Write<std::uint16_t>(0xFFFF);
    Write<std::uint32_t>(count);
  }
}

std::uint32_t Archive::ReadListCount(std::size_t bytesPerElement) {
  std::uint32_t count = Read<std::uint16_t>();
  if (count == 0xFFFF) count = Read<std::uint32_t>();
  if (bytesPerElement > 0 && count > Remaining() / bytesPerElement)
    Fail(ArchiveError::Kind::BadCount, "List count exceeds the data left in the file");
  return count;
}

// Index 5 is written as 0005 for an object and 8005 for a class. Index 7FFF must take the long
// form: as an object it would equal the escape, and as a class the new-class tag FFFF.
void Archive::WriteTag(std::uint32_t index, bool isClass) {
  if (index < kBigObjectTag) {
    Write<std::uint16_t>(static_cast<std::uint16_t>(isClass ? (kClassTag | index) : index));
  } else {
    Write<std::uint16_t>(kBigObjectTag);
    Write<std::uint32_t>(isClass ? (kBigClassTag | index) : index);
  }
}

// The first object of a class gives the class index 1 and itself 2; a second one writes 8001 and
// becomes 3; the first again writes just 0002. Objects are known by address, so they must stay
// alive until storing ends.
void Archive::WriteObject(const SerialObject* object) {
  if (!object) {
    Write<std::uint16_t>(kNullTag);
    return;
  }
  if (auto known = storedIndices_.find(object); known != storedIndices_.end()) {
    WriteTag(known->second, false);
    return;
  }
  const SerialClass& serialClass = object->GetRuntimeClass();
  if (auto knownClass = storedIndices_.find(&serialClass); knownClass != storedIndices_.end()) {
    WriteTag(knownClass->second, true);
  } else {
    Write<std::uint16_t>(kNewClassTag);
    Write<std::uint16_t>(serialClass.schema);
    Write<std::uint16_t>(static_cast<std::uint16_t>(serialClass.name.size()));
    Put(serialClass.name.data(), serialClass.name.size());
    storedIndices_[&serialClass] = nextIndex_++;
  }
  // Numbered before its members are written, so a member pointing back to this object becomes a
  // back reference instead of endless recursion.
  storedIndices_[object] = nextIndex_++;
  const_cast<SerialObject*>(object)->Serialize(*this);
}

// The registry is asked first, and the expected class serves only when its name matches. The
// schema must be equal, so no other one is read.
const SerialClass& Archive::ReadNewClass(const SerialClass* expected) {
  const std::uint16_t schema = Read<std::uint16_t>();
  const std::uint16_t length = Read<std::uint16_t>();
  if (length > Remaining()) Fail(ArchiveError::Kind::EndOfFile, "Class name runs past the end of file");
  std::string name(length, '\0');
  Take(name.data(), length);
  const SerialClass* found = registry_ ? registry_->Find(name) : nullptr;
  if (!found && expected && name == expected->name) found = expected;
  if (!found) Fail(ArchiveError::Kind::BadClass, "Unknown class \"" + name + "\" in file");
  if (found->schema != schema) Fail(ArchiveError::Kind::BadSchema, "Wrong schema of class \"" + name + "\"");
  return *found;
}

SerialObject* Archive::ReadObject(const SerialClass& expected) { return ReadRecord(&expected, Record::Any); }

SerialObject* Archive::ReadRecord(const SerialClass* expected, Record accepted) {
  const std::uint16_t tag = Read<std::uint16_t>();
  if (tag == kNullTag) return nullptr;

  const SerialClass* serialClass = nullptr;
  if (tag == kNewClassTag) {
    if (accepted == Record::Reference) Fail(ArchiveError::Kind::BadIndex, "A new object where a reference was expected");
    serialClass = &ReadNewClass(expected);
    loaded_.push_back(LoadedEntry{serialClass, nullptr});
    ++nextIndex_;
  } else {
    // Brings the short form to the long one, so that 8001 becomes 80000001 and one test of the top
    // bit serves both.
    const std::uint32_t full = tag == kBigObjectTag
                                   ? Read<std::uint32_t>()
                                   : ((static_cast<std::uint32_t>(tag & kClassTag) << 16) | (tag & 0x7FFFu));
    const std::uint32_t index = full & ~kBigClassTag;
    if (index == 0 || index >= loaded_.size()) Fail(ArchiveError::Kind::BadIndex, "Object index out of range");
    const LoadedEntry& entry = loaded_[index];
    if (!(full & kBigClassTag)) {
      if (accepted == Record::New) Fail(ArchiveError::Kind::BadIndex, "A stored object appears twice");
      if (!entry.object) Fail(ArchiveError::Kind::BadIndex, "Back reference to a class, not an object");
      if (expected && !entry.object->GetRuntimeClass().IsDerivedFrom(*expected))
        Fail(ArchiveError::Kind::BadClass, "Object of an unexpected class");
      return entry.object;
    }
    if (accepted == Record::Reference) Fail(ArchiveError::Kind::BadIndex, "A new object where a reference was expected");
    if (!entry.serialClass) Fail(ArchiveError::Kind::BadIndex, "Class index refers to an object");
    // Copied out now, because the push_back below may move the entries and leave the reference
    // dangling.
    serialClass = entry.serialClass;
  }
  if ((expected && !serialClass->IsDerivedFrom(*expected)) || !serialClass->create)
    Fail(ArchiveError::Kind::BadClass, "Object of class \"" + serialClass->name + "\" where \"" +
                                           (expected ? expected->name : std::string("a known class")) + "\" was expected");
  if (nesting_ >= kMostNesting) Fail(ArchiveError::Kind::BadSchema, "Objects nested too deep");
  std::unique_ptr<SerialObject> object = serialClass->create();
  // Entered before Serialize, matching WriteObject, so members can refer back to an object still
  // being read. If Serialize throws, the object is freed but its entry stays, so the archive must
  // not be read further.
  loaded_.push_back(LoadedEntry{nullptr, object.get()});
  ++nextIndex_;
  ++nesting_;
  object->Serialize(*this);
  --nesting_;
  return object.release();
}

}  // namespace grapher

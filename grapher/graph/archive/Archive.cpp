/*
 * Stores and loads numbers, strings and linked objects as one run of bytes, with wider numbers
 * built from single bytes. Objects go out through WriteObject and come back through ReadNew, which
 * creates them by class name from the registry and lets their Serialize read the rest. Classes and
 * objects take their numbers from one counter, so reading must advance it at the same points as
 * writing, or later tags would name the wrong entry.
 */
#include "Archive.h"

#include <bit>
#include <cstring>

namespace graph {

namespace {
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint16_t kBigTag = 0x7FFF;
constexpr std::uint32_t kBigClassTag = 0x80000000;
}  // namespace

// A second Add under the same name replaces the first entry.
void ClassRegistry::Add(const std::string& name, std::uint16_t schema, Factory create) {
  entries_[name] = Entry{schema, std::move(create)};
}

const ClassRegistry::Entry* ClassRegistry::Find(const std::string& name) const {
  const auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

CArchive::CArchive(const ClassRegistry& classes) : classes_(classes), storing_(true) {}

CArchive::CArchive(const ClassRegistry& classes, std::vector<std::uint8_t> bytes)
    : classes_(classes), storing_(false), bytes_(std::move(bytes)) {}

void CArchive::WriteByte(std::uint8_t v) { bytes_.push_back(v); }

void CArchive::WriteWord(std::uint16_t v) {
  // Low byte first whatever the machine: 0x1234 is stored as 34 12.
  WriteByte(static_cast<std::uint8_t>(v));
  WriteByte(static_cast<std::uint8_t>(v >> 8));
}

void CArchive::WriteDword(std::uint32_t v) {
  WriteWord(static_cast<std::uint16_t>(v));
  WriteWord(static_cast<std::uint16_t>(v >> 16));
}

void CArchive::WriteFloat(float v) { WriteDword(std::bit_cast<std::uint32_t>(v)); }

void CArchive::WriteDouble(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  WriteDword(static_cast<std::uint32_t>(bits));
  WriteDword(static_cast<std::uint32_t>(bits >> 32));
}

void CArchive::WriteRaw(const void* data, std::size_t size) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}

void CArchive::WriteString(const std::string& s) {
  // Lengths below 255 take one byte; 300 becomes FF 2C 01 before the text. A length of 0xFFFE
  // takes the four-byte form, because ReadString refuses that word as the mark of a wide string.
  if (s.size() < 0xFF) {
    WriteByte(static_cast<std::uint8_t>(s.size()));
  } else if (s.size() < 0xFFFE) {
    WriteByte(0xFF);
    WriteWord(static_cast<std::uint16_t>(s.size()));
  } else {
    WriteByte(0xFF);
    WriteWord(0xFFFF);
    WriteDword(static_cast<std::uint32_t>(s.size()));
  }
  WriteRaw(s.data(), s.size());
}

void CArchive::WriteCount(std::size_t n) {
  if (n < 0xFFFF) {
    WriteWord(static_cast<std::uint16_t>(n));
  } else {
    WriteWord(0xFFFF);
    WriteDword(static_cast<std::uint32_t>(n));
  }
}

void CArchive::Need(std::size_t n) const {
  // Compared with what is left, not added to the position, so a huge length cannot wrap around.
  if (n > Remaining()) throw ArchiveError("unexpected end of file");
}

std::uint8_t CArchive::ReadByte() {
  Need(1);
  return bytes_[pos_++];
}

std::uint16_t CArchive::ReadWord() {
  // The low half needs its own statement, since the operands of | are evaluated in no fixed order;
  // ReadDword and ReadDouble do the same.
  const std::uint16_t lo = ReadByte();
  return static_cast<std::uint16_t>(lo | (ReadByte() << 8));
}

std::uint32_t CArchive::ReadDword() {
  const std::uint32_t lo = ReadWord();
  return lo | (static_cast<std::uint32_t>(ReadWord()) << 16);
}

float CArchive::ReadFloat() { return std::bit_cast<float>(ReadDword()); }

double CArchive::ReadDouble() {
  const std::uint64_t lo = ReadDword();
  return std::bit_cast<double>(lo | (static_cast<std::uint64_t>(ReadDword()) << 32));
}

void CArchive::ReadRaw(void* data, std::size_t size) {
  Need(size);
  std::memcpy(data, bytes_.data() + pos_, size);
  pos_ += size;
}

std::string CArchive::ReadString() {
  std::size_t n = ReadByte();
  if (n == 0xFF) {
    n = ReadWord();
    if (n == 0xFFFE) throw ArchiveError("wide strings are not supported");
    if (n == 0xFFFF) n = ReadDword();
  }
  Need(n);
  std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
  pos_ += n;
  return s;
}

std::size_t CArchive::ReadCount(std::size_t minBytesPerElement) {
  std::size_t n = ReadWord();
  if (n == 0xFFFF) n = ReadDword();
  // Dividing avoids an overflowing product: with 100 bytes left and 8 per element, 12 pass and 13
  // throw. A minimum of 0 turns the check off.
  if (minBytesPerElement > 0 && n > Remaining() / minBytesPerElement)
    throw ArchiveError("count larger than the file");
  return n;
}

void CArchive::WriteIndex(std::uint32_t index, bool isClass) {
  // Class 5 is written as 0x8005 and object 5 as 0x0005. Index 0x7FFF must go the long way, as
  // that word announces a dword and with the class bit would equal kNewClassTag.
  if (index < kBigTag) {
    WriteWord(static_cast<std::uint16_t>(isClass ? (kClassTag | index) : index));
  } else {
    WriteWord(kBigTag);
    WriteDword(isClass ? (kBigClassTag | index) : index);
  }
}

void CArchive::WriteObject(const CObject* object) {
  if (!object) {
    WriteWord(0);
    return;
  }
  if (const auto it = storedObjects_.find(object); it != storedObjects_.end()) {
    WriteIndex(it->second, false);
    return;
  }
  const std::string name = object->ClassName();
  if (const auto it = storedClasses_.find(name); it != storedClasses_.end()) {
    WriteIndex(it->second, true);
  } else {
    const ClassRegistry::Entry* entry = classes_.Find(name);
    if (!entry) throw ArchiveError("class not registered: " + name);
    WriteWord(kNewClassTag);
    WriteWord(entry->schema);
    WriteWord(static_cast<std::uint16_t>(name.size()));
    WriteRaw(name.data(), name.size());
    storedClasses_[name] = nextIndex_++;
  }
  // Numbered before Serialize, so a child that points back to this object finds it stored and
  // cycles end.
  storedObjects_[object] = nextIndex_++;
  const_cast<CObject*>(object)->Serialize(*this);
}

CArchive::Tag CArchive::ReadTag() {
  const std::uint16_t word = ReadWord();
  if (word == 0) return {Tag::Kind::kNull, 0};
  // Tested before the class bit, which 0xFFFF also has.
  if (word == kNewClassTag) return {Tag::Kind::kNewClass, 0};
  if (word == kBigTag) {
    const std::uint32_t big = ReadDword();
    if (big & kBigClassTag) return {Tag::Kind::kClass, big & ~kBigClassTag};
    return {Tag::Kind::kObject, big};
  }
  if (word & kClassTag) return {Tag::Kind::kClass, static_cast<std::uint32_t>(word & ~kClassTag)};
  return {Tag::Kind::kObject, word};
}

std::unique_ptr<CObject> CArchive::ReadNew() {
  const Tag tag = ReadTag();
  std::string name;
  switch (tag.kind) {
    case Tag::Kind::kNull:
      return nullptr;
    case Tag::Kind::kObject:
      // The caller owns what ReadNew returns, so an object already loaded cannot be handed out
      // again; such links are read by ReadBackReference.
      throw ArchiveError("a stored object appears twice");
    case Tag::Kind::kNewClass: {
      const std::uint16_t schema = ReadWord();
      const std::uint16_t length = ReadWord();
      name.resize(length);
      ReadRaw(name.data(), length);
      const ClassRegistry::Entry* entry = classes_.Find(name);
      if (!entry) throw ArchiveError("unknown class " + name);
      if (entry->schema != schema) throw ArchiveError("unknown schema of class " + name);
      loadedClasses_[nextIndex_++] = name;
      break;
    }
    case Tag::Kind::kClass: {
      const auto it = loadedClasses_.find(tag.index);
      if (it == loadedClasses_.end()) throw ArchiveError("reference to an unknown class");
      name = it->second;
      break;
    }
  }
  // Find cannot return null here: the name was looked up when its class first appeared, and only
  // then entered in loadedClasses_.
  std::unique_ptr<CObject> object = classes_.Find(name)->create();
  // Registered before Serialize, in step with WriteObject, so that children can refer to an object
  // still being loaded.
  loadedObjects_[nextIndex_++] = object.get();
  object->Serialize(*this);
  return object;
}

CObject* CArchive::ReadBackReference() {
  const Tag tag = ReadTag();
  if (tag.kind == Tag::Kind::kNull) return nullptr;
  if (tag.kind != Tag::Kind::kObject) throw ArchiveError("a reference where none was expected");
  // Only objects whose loading has begun can be named; the pointer stays owned by whoever took it
  // from ReadNew.
  const auto it = loadedObjects_.find(tag.index);
  if (it == loadedObjects_.end()) throw ArchiveError("reference to an unknown object");
  return it->second;
}

}  // namespace graph

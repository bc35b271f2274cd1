#pragma once
// The archive of graph and project files: little-endian numbers, length-prefixed strings and
// object records with class names, schemas and back references. Objects are registered before
// their bodies are read, so a child can refer back to the parent that is being read.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace graph {

class CArchive;

// A fault in a stored file: truncated, an unknown class, a wrong schema, a bad count.
class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A class whose objects travel through archives by name.
class CObject {
 public:
  virtual ~CObject() = default;
  virtual const char* ClassName() const = 0;
  virtual void Serialize(CArchive& ar) = 0;
};

class ClassRegistry {
 public:
  using Factory = std::function<std::unique_ptr<CObject>()>;
  struct Entry {
    std::uint16_t schema = 0;
    Factory create;
  };
  void Add(const std::string& name, std::uint16_t schema, Factory create);
  template <typename T>
  void Add(std::uint16_t schema) {
    Add(T().ClassName(), schema, [] { return std::make_unique<T>(); });
  }
  const Entry* Find(const std::string& name) const;

 private:
  std::map<std::string, Entry> entries_;
};

class CArchive {
 public:
  // An archive that collects what is stored.
  explicit CArchive(const ClassRegistry& classes);
  // An archive that reads the given bytes.
  CArchive(const ClassRegistry& classes, std::vector<std::uint8_t> bytes);

  bool IsStoring() const { return storing_; }
  bool IsLoading() const { return !storing_; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }
  std::size_t Remaining() const { return bytes_.size() - pos_; }

  void WriteByte(std::uint8_t v);
  void WriteWord(std::uint16_t v);
  void WriteDword(std::uint32_t v);
  void WriteInt(std::int32_t v) { WriteDword(static_cast<std::uint32_t>(v)); }
  void WriteFloat(float v);
  void WriteDouble(double v);
  void WriteBool(bool v) { WriteDword(v ? 1 : 0); }
  void WriteRaw(const void* data, std::size_t size);
  void WriteString(const std::string& s);
  // A list's element count: a word, escaped to a double word from 0xFFFF on.
  void WriteCount(std::size_t n);

  std::uint8_t ReadByte();
  std::uint16_t ReadWord();
  std::uint32_t ReadDword();
  std::int32_t ReadInt() { return static_cast<std::int32_t>(ReadDword()); }
  float ReadFloat();
  double ReadDouble();
  bool ReadBool() { return ReadDword() != 0; }
  void ReadRaw(void* data, std::size_t size);
  std::string ReadString();
  // An element count, refused when the elements could not fit in what is left to read.
  std::size_t ReadCount(std::size_t minBytesPerElement = 1);

  // One call for both directions, so each class lists its fields once.
  void Io(std::int32_t& v) { storing_ ? WriteInt(v) : void(v = ReadInt()); }
  void Io(std::uint32_t& v) { storing_ ? WriteDword(v) : void(v = ReadDword()); }
  void Io(float& v) { storing_ ? WriteFloat(v) : void(v = ReadFloat()); }
  void Io(double& v) { storing_ ? WriteDouble(v) : void(v = ReadDouble()); }
  void Io(std::string& v) { storing_ ? WriteString(v) : void(v = ReadString()); }
  void IoBool(bool& v) { storing_ ? WriteBool(v) : void(v = ReadBool()); }

  // Whether the object was written to this archive already.
  bool IsStored(const CObject* object) const { return storedObjects_.count(object) != 0; }
  // Writes null, a back reference, or the object's class and body.
  void WriteObject(const CObject* object);
  // Reads an object that must be new (or null) and of class T; the caller owns it.
  template <typename T>
  std::unique_ptr<T> ReadOwned() {
    std::unique_ptr<CObject> object = ReadNew();
    if (!object) return nullptr;
    T* typed = dynamic_cast<T*>(object.get());
    if (!typed) throw ArchiveError("object of an unexpected class");
    object.release();
    return std::unique_ptr<T>(typed);
  }
  // Reads a reference to an object read before (or null), of class T.
  template <typename T>
  T* ReadReference() {
    CObject* object = ReadBackReference();
    if (!object) return nullptr;
    T* typed = dynamic_cast<T*>(object);
    if (!typed) throw ArchiveError("reference to an object of an unexpected class");
    return typed;
  }

 private:
  void Need(std::size_t n) const;
  void WriteIndex(std::uint32_t index, bool isClass);
  // The tag of an object record: 0 null, a class index flagged, a new class, or an object index.
  struct Tag {
    enum class Kind { kNull, kNewClass, kClass, kObject } kind;
    std::uint32_t index = 0;
  };
  Tag ReadTag();
  std::unique_ptr<CObject> ReadNew();
  CObject* ReadBackReference();

  const ClassRegistry& classes_;
  bool storing_;
  std::vector<std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::uint32_t nextIndex_ = 1;
  std::unordered_map<const CObject*, std::uint32_t> storedObjects_;
  std::map<std::string, std::uint32_t> storedClasses_;
  std::map<std::uint32_t, CObject*> loadedObjects_;
  std::map<std::uint32_t, std::string> loadedClasses_;
};

}  // namespace graph

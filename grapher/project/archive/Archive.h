#pragma once
// The binary form of the graphing program's project and graph files: little-endian words,
// bools as 4-byte words, the framework's length-prefixed strings and its object records.
// One archive either stores (into a byte buffer, or in pieces to a sink such as a file) or loads
// (from a buffer, or in pieces from a source such as a file); every class writes and reads its
// members through one Serialize in one order, calling Io for both directions. Nothing read is
// trusted: each count is checked against the bytes left and every failure is an ArchiveError.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "project/archive/ArchiveError.h"
#include "project/archive/SerialObject.h"

namespace grapher {

class Archive {
 public:
  // Objects within objects (groups of groups) are read to this depth at most, so a damaged or
  // hostile file cannot exhaust the stack; the programs never make deeper nests.
  static constexpr int kMostNesting = 200;

  // Takes the bytes of a storing archive, piece by piece in the order they were stored.
  using Sink = std::function<void(const std::uint8_t* data, std::size_t size)>;
  // Gives up to `size` of the next bytes to load; fewer only at their end or when reading failed.
  using Source = std::function<std::size_t(std::uint8_t* data, std::size_t size)>;
  // Told how many of the expected bytes have been stored or loaded so far.
  using Progress = std::function<void(std::uint64_t done, std::uint64_t total)>;
  // The size of the pieces a sink is handed (the last one may be shorter) and a source is asked for.
  static constexpr std::size_t kPieceBytes = std::size_t(1) << 20;

  // An archive that stores into its own buffer.
  Archive();
  // An archive that stores through the sink, holding no more than a piece at a time; Finish
  // hands over the rest.
  explicit Archive(Sink sink);
  // An archive that stores nothing and only counts the bytes (Size), so that the length of a
  // file is known before it is written.
  static Archive Counting();
  // An archive that loads from a copy of the bytes; classes met in object records are looked up
  // in the registry (the expected class of each record is always known).
  explicit Archive(std::vector<std::uint8_t> bytes, const SerialClassRegistry* registry = nullptr);
  // An archive that loads the `size` bytes of the source as they are needed, holding no more than
  // a piece of them: a run of words as long as a piece is read straight into its place.
  Archive(Source source, std::uint64_t size, const SerialClassRegistry* registry = nullptr);

  bool IsStoring() const { return storing_; }
  bool IsLoading() const { return !storing_; }
  // The bytes stored and not yet handed to a sink (all of them without one), or those loaded from
  // (without a source).
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::uint64_t Remaining() const { return storing_ ? 0 : loadSize_ - Size(); }
  bool AtEnd() const { return Remaining() == 0; }
  // The bytes stored so far, or loaded so far.
  std::uint64_t Size() const { return storing_ ? handedOver_ + bytes_.size() : handedOver_ + position_; }
  // Hands the bytes still held to the sink.
  void Finish();
  // Reports to `progress` each time about a two-hundredth more of `total` bytes is done.
  void SetProgress(Progress progress, std::uint64_t total);

  // Both directions.
  void Io(std::uint8_t& value);
  void Io(std::uint16_t& value);
  void Io(std::uint32_t& value);
  void Io(std::int32_t& value);
  void Io(float& value);  // by bit pattern
  // A float that on loading must be finite and within [lo, hi] (a stored value outside it can
  // only come from damage, and drawing would trust it).
  void IoBounded(float& value, float lo, float hi);
  // An enumerated value that on loading must lie within [lo, hi].
  void IoBounded(std::int32_t& value, std::int32_t lo, std::int32_t hi);
  // On loading, refuses the file when a value just read is not one the program could have stored.
  void RefuseUnless(bool valid);
  void Io(double& value);
  void Io(bool& value);   // a word 1 or 0; non-zero loads as true
  void Io(std::string& value);
  // A time in seconds since 1970 as one 32-bit word.
  void IoTime(std::int64_t& seconds);
  // A 4-byte element count; on loading it must be non-negative and leave room for count
  // elements of at least bytesPerElement bytes each.
  void IoCount(std::int32_t& count, std::size_t bytesPerElement);
  // A counted list of 4-byte elements: 32-bit ints, floats, or bools as words. On loading,
  // `values` changes only once the whole list has been read.
  template <class T>
  void IoList(std::vector<T>& values) {
    static_assert(sizeof(T) == 4 || std::is_same_v<T, bool>, "elements are stored as 4-byte words");
    std::int32_t n = static_cast<std::int32_t>(values.size());
    IoCount(n, 4);
    if constexpr (std::is_same_v<T, bool>) {
      if (IsStoring()) {
        for (T value : values) Io(value);
        return;
      }
      std::vector<T> loaded(static_cast<std::size_t>(n));
      for (std::size_t i = 0; i < loaded.size(); ++i) loaded[i] = Read<T>();
      values = std::move(loaded);
    } else {
      if (IsStoring()) {
        IoWords(values.data(), values.size());
        return;
      }
      std::vector<T> loaded(static_cast<std::size_t>(n));
      IoWords(loaded.data(), loaded.size());
      values = std::move(loaded);
    }
  }
  // A run of 4-byte ints or floats, stored as they lie in memory (little-endian words, floats by
  // bit pattern), in one piece.
  template <class T>
  void IoWords(T* values, std::size_t n) {
    static_assert(sizeof(T) == 4 && std::is_arithmetic_v<T>, "a word is a 4-byte int or float");
    IoBytes(reinterpret_cast<std::uint8_t*>(values), n * sizeof(T));
  }
  // A counted list of owned objects, each written and read by its own Serialize. On loading,
  // `list` changes only once every object has been read.
  template <class T>
  void IoOwnedList(std::vector<std::unique_ptr<T>>& list) {
    std::int32_t n = static_cast<std::int32_t>(list.size());
    IoCount(n, 4);
    if (IsStoring()) {
      for (auto& item : list) item->Serialize(*this);
      return;
    }
    std::vector<std::unique_ptr<T>> loaded;
    for (std::int32_t i = 0; i < n; ++i) {
      loaded.push_back(std::make_unique<T>());
      loaded.back()->Serialize(*this);
    }
    list = std::move(loaded);
  }
  // Raw bytes of a fixed-size field.
  void IoBytes(std::uint8_t* data, std::size_t size);

  // The framework's list count: a word, escaped to a double word from 0xFFFF.
  void WriteListCount(std::uint32_t count);
  std::uint32_t ReadListCount(std::size_t bytesPerElement);

  // Object records. Writing a null pointer writes the null tag; an object already written is a
  // back reference. On loading, a new object is handed to the caller, who owns it; a back
  // reference returns the same pointer again. The object must be of the expected class.
  void WriteObject(const SerialObject* object);
  SerialObject* ReadObject(const SerialClass& expected);
  template <class T>
  T* ReadObjectOf() {
    return static_cast<T*>(ReadObject(T::Class()));
  }
  // A record that must hold a new object (or null) of a class the registry knows and of type T;
  // a back reference here would give one object two owners, so it is refused.
  template <class T>
  std::unique_ptr<T> ReadOwned() {
    std::unique_ptr<SerialObject> object(ReadRecord(nullptr, Record::New));
    if (!object) return nullptr;
    T* typed = dynamic_cast<T*>(object.get());
    if (!typed) Fail(ArchiveError::Kind::BadClass, "Object of an unexpected class");
    object.release();
    return std::unique_ptr<T>(typed);
  }
  // A record that must be a back reference (or null) to an object of type T read before.
  template <class T>
  T* ReadReference() {
    SerialObject* object = ReadRecord(nullptr, Record::Reference);
    if (!object) return nullptr;
    T* typed = dynamic_cast<T*>(object);
    if (!typed) Fail(ArchiveError::Kind::BadClass, "Reference to an object of an unexpected class");
    return typed;
  }
  // Whether the object was written to this archive already.
  bool IsStored(const SerialObject* object) const { return storedIndices_.count(object) != 0; }

  // Writing shortcuts (for storing code that has no member to bind).
  template <class T>
  void Write(T value) {
    Io(value);
  }
  template <class T>
  T Read() {
    T value{};
    Io(value);
    return value;
  }

 private:
  void Put(const void* data, std::size_t size);
  void Take(void* data, std::size_t size);
  void Pull(void* data, std::size_t size);
  void HandOver();
  void Report(std::uint64_t done);
  void WriteTag(std::uint32_t index, bool isClass);
  // Which records a read accepts besides null.
  enum class Record { Any, New, Reference };
  // Without an expected class, only the registry's classes are accepted.
  SerialObject* ReadRecord(const SerialClass* expected, Record accepted);
  const SerialClass& ReadNewClass(const SerialClass* expected);
  [[noreturn]] static void Fail(ArchiveError::Kind kind, const std::string& what);

  bool storing_ = true;
  bool counting_ = false;
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;  // in bytes_, when loading
  Sink sink_;
  Source source_;
  std::uint64_t loadSize_ = 0;
  // Bytes given to the sink or, when counting, counted; when loading, those before bytes_.
  std::uint64_t handedOver_ = 0;
  Progress progress_;
  std::uint64_t progressTotal_ = 0;
  std::uint64_t nextReport_ = UINT64_MAX;
  const SerialClassRegistry* registry_ = nullptr;
  int nesting_ = 0;  // object records being read within one another

  // Record indices count classes and objects together from 1 in order of first appearance.
  std::uint32_t nextIndex_ = 1;
  std::map<const void*, std::uint32_t> storedIndices_;  // classes and objects written
  struct LoadedEntry {
    const SerialClass* serialClass = nullptr;  // set for a class entry
    SerialObject* object = nullptr;            // set for an object entry
  };
  std::vector<LoadedEntry> loaded_{LoadedEntry{}};  // entry 0 stands for the null tag
};

}  // namespace grapher

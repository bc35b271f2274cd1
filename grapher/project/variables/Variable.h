#pragma once
// A variable's values: a vector of one element type (labels, bools, ints or floats) kept as long
// as the count, with the stored form shared by every concrete kind.
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "project/archive/Archive.h"
#include "project/TaggedLabel.h"
#include "project/variables/VarBase.h"

namespace grapher {

template <class T>
class Variable : public VarBase {
 public:
  using VarBase::VarBase;

  // New values are 0, 0.0, false or an empty label with tag -1; returns the previous count.
  int SetSize(int n) {
    const int previous = count_;
    count_ = std::max(n, 0);
    values_.resize(count_, T(EmptyValue()));
    return previous;
  }
  bool SetValues(std::vector<T> values) {
    values_ = std::move(values);
    count_ = static_cast<int>(values_.size());
    return true;
  }
  bool GetValues(std::vector<T>& out) const {
    out = values_;
    return true;
  }
  const std::vector<T>& Values() const { return values_; }

  // Reorders the values by ascending keys (item numbers); cuts the values to the keys' count.
  // Surplus keys beyond the values are ignored.
  bool SortByKeys(const Variable<int>& keys) {
    const std::size_t m = std::min(keys.Values().size(), values_.size());
    std::vector<std::pair<int, T>> pairs;
    pairs.reserve(m);
    for (std::size_t i = 0; i < m; ++i) pairs.emplace_back(keys.Values()[i], values_[i]);
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    values_.clear();
    for (auto& pair : pairs) values_.push_back(std::move(pair.second));
    count_ = static_cast<int>(values_.size());
    return true;
  }

  // Copies the flags, count and values; the target keeps its name and kind.
  void CopyTo(Variable<T>& target) const {
    target.firstFlag_ = firstFlag_;
    target.count_ = count_;
    target.values_ = values_;
    target.secondFlag_ = secondFlag_;
  }

 protected:
  // name, count, kind, both flags, the number of values and the values. A failed load leaves
  // the variable as it was.
  void SerializeVariable(Archive& archive) {
    if (archive.IsStoring()) {
      archive.Io(name_);
      archive.Write<std::int32_t>(count_);
      archive.Write<std::int32_t>(kind_);
      archive.Write<bool>(firstFlag_);
      archive.Write<bool>(secondFlag_);
      archive.Write<std::int32_t>(static_cast<std::int32_t>(values_.size()));
      if constexpr (kWords) {
        archive.IoWords(values_.data(), values_.size());
      } else {
        for (const T& value : values_) {
          T copy = value;
          IoValue(archive, copy);
        }
      }
      return;
    }
    std::string name;
    archive.Io(name);
    const std::int32_t count = archive.Read<std::int32_t>();
    const std::int32_t kind = archive.Read<std::int32_t>();
    const bool first = archive.Read<bool>();
    const bool second = archive.Read<bool>();
    std::int32_t n = 0;
    archive.IoCount(n, kStoredElementBytes);
    if (count != n) throw ArchiveError(ArchiveError::Kind::BadCount, "Variable count differs from its values");
    std::vector<T> values;
    if constexpr (kWords) {
      values.resize(static_cast<std::size_t>(n));
      archive.IoWords(values.data(), values.size());
    } else {
      values.reserve(n);
      for (std::int32_t i = 0; i < n; ++i) {
        T value = EmptyValue();
        IoValue(archive, value);
        values.push_back(std::move(value));
      }
    }
    name_ = std::move(name);
    count_ = count;
    kind_ = kind;
    firstFlag_ = first;
    secondFlag_ = second;
    values_ = std::move(values);
  }

  std::vector<T> values_;

 private:
  // Ints and floats are stored as they lie in memory, a whole variable in one piece.
  static constexpr bool kWords = std::is_same_v<T, int> || std::is_same_v<T, float>;
  // The fewest bytes one stored value takes (a label: an empty string and its tag).
  static constexpr std::size_t kStoredElementBytes = std::is_same_v<T, TaggedLabel> ? 5 : 4;

  static T EmptyValue() {
    if constexpr (std::is_same_v<T, TaggedLabel>)
      return TaggedLabel(-1);
    else
      return T{};
  }
  static void IoValue(Archive& archive, T& value) {
    if constexpr (std::is_same_v<T, TaggedLabel>) {
      value.Serialize(archive);
    } else if constexpr (std::is_same_v<T, int>) {
      std::int32_t word = value;
      archive.Io(word);
      value = word;
    } else {
      archive.Io(value);
    }
  }
};

// The object interface of a concrete variable: its stored form is the variable's own.
template <class T>
class SerialVariable : public SerialObject, public Variable<T> {
 public:
  using Variable<T>::Variable;
  void Serialize(Archive& archive) override { this->SerializeVariable(archive); }
  SerialObject* AsSerialObject() override { return this; }

 protected:
  // A clone bears its class's default name, with this variable's flags and values.
  template <class Concrete>
  std::unique_ptr<VarBase> CloneAs() const {
    auto clone = std::make_unique<Concrete>();
    this->CopyTo(*clone);
    return clone;
  }
};

}  // namespace grapher

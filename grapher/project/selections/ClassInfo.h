#pragma once
// A classification of the items of one type into at most 64 named classes: one class byte per
// item in index-variable order, 255 for an item not classified.
#include <cstdint>
#include <string>
#include <vector>

#include "project/archive/SerialObject.h"
#include "project/ProjectLog.h"

namespace grapher {

class CClassInfo : public SerialObject {
 public:
  static constexpr int kMostClasses = 64;
  static constexpr std::uint8_t kUnclassified = 255;

  CClassInfo();
  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  void Serialize(Archive& archive) override;

  bool SetItemCount(int n);
  bool SetClassCount(int n);
  void Copy(const CClassInfo& other);
  bool CopySubset(const CClassInfo& source, const std::vector<int>& subsetItems, const std::vector<int>& sourceItems);
  bool ExportText(const std::vector<int>& itemNumbers, std::string& text) const;
  bool ImportText(const std::vector<int>& itemNumbers, const std::string& text, ProjectLogSink& log);
  // Drops the classes that no item has; the classes above move down.
  void RemoveEmptyClasses();

  int GetClassCount() const { return classCount_; }
  void SetClassCountField(int n) { classCount_ = static_cast<std::uint8_t>(n); }
  int GetItemCount() const { return itemCount_; }
  const std::vector<std::uint8_t>& GetClasses() const { return classes_; }
  std::vector<std::uint8_t>& Classes() { return classes_; }
  const std::vector<std::string>& GetClassNames() const { return classNames_; }
  std::vector<std::string>& ClassNames() { return classNames_; }
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  std::uint8_t classCount_ = 1;
  int itemCount_ = 0;
  std::vector<std::uint8_t> classes_;
  std::vector<std::string> classNames_{std::string()};
  std::string name_ = "Classification";
};

}  // namespace grapher

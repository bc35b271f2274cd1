#pragma once
// A named set of series of one item type (0 species, 1 samples, 2 env. variables, 3 suppl.
// variables), stored in the project file and passed on the clipboard as text.
#include <memory>
#include <string>
#include <vector>

#include "project/archive/SerialObject.h"
#include "project/ProjectLog.h"
#include "project/selections/Series.h"

namespace grapher {

class CClassInfo;

class CSeriesCollection : public SerialObject {
 public:
  CSeriesCollection() = default;
  // One series per class with more than one member, holding its members' item numbers.
  CSeriesCollection(const CClassInfo& classification, const std::vector<int>& itemNumbers, int itemType);

  static const SerialClass& Class();
  const SerialClass& GetRuntimeClass() const override { return Class(); }
  void Serialize(Archive& archive) override;

  void Copy(const CSeriesCollection& other);
  int GetCount() const { return static_cast<int>(series_.size()); }
  int GetSeriesLength(int index) const;
  bool GetSeriesPositions(int index, const std::vector<int>& itemList, bool zeroBased, std::vector<int>& positions) const;
  bool ExportText(const std::vector<int>& itemNumbers, std::string& text, ProjectLogSink& log) const;
  bool ImportText(const std::vector<int>& itemNumbers, const std::string& text, ProjectLogSink& log);

  int GetItemType() const { return itemType_; }
  void SetItemType(int itemType) { itemType_ = itemType; }
  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Series& GetSeries(int index) { return *series_.at(index); }
  const Series& GetSeries(int index) const { return *series_.at(index); }
  void AddSeries(Series series) { series_.push_back(std::make_unique<Series>(std::move(series))); }
  void RemoveSeries(int index) { series_.erase(series_.begin() + index); }

 private:
  int itemType_ = 1;
  std::string name_;
  std::vector<std::unique_ptr<Series>> series_;
};

}  // namespace grapher

/*
 * Builds collections of series from a classification, stores them in the project archive and
 * converts them to and from clipboard text. Export and import share one line layout, so they must
 * change together. Import checks the item type and looks up the item numbers in the current data
 * before a series is added, and reports failures to the project log.
 */
#include "project/selections/SeriesCollection.h"

#include <algorithm>

#include "project/archive/Archive.h"
#include "project/ProjectLog.h"
#include "project/selections/ClassInfo.h"
#include "project/selections/TextPieces.h"

namespace grapher {
namespace {

const char* const kIncorrectSeriesFormat = "Error importing series collection: incorrect format\r\n";

bool FailSeriesText(ProjectLogSink& log, const std::string& message) {
  AddToProjectLog(log, message, kLogFailure);
  return false;
}

}  // namespace

// classes[i] is the class of itemNumbers[i], and the walk stops at the shorter list. Classes 0, 1,
// 0 for items 4, 5, 9 give one series holding 4 and 9; class 1 has a single item and is dropped. A
// class without a name yields a series with an empty name.
CSeriesCollection::CSeriesCollection(const CClassInfo& classification, const std::vector<int>& itemNumbers,
                                     int itemType)
    : itemType_(itemType), name_("Series from \"" + classification.GetName() + "\"") {
  const std::vector<std::uint8_t>& classes = classification.GetClasses();
  for (int k = 0; k < classification.GetClassCount(); ++k) {
    Series series;
    series.name = k < static_cast<int>(classification.GetClassNames().size()) ? classification.GetClassNames()[k] : "";
    for (std::size_t i = 0; i < classes.size() && i < itemNumbers.size(); ++i)
      if (classes[i] == k) series.items.push_back(itemNumbers[i]);
    if (series.GetCount() > 1) AddSeries(std::move(series));
  }
}

const SerialClass& CSeriesCollection::Class() {
  static const SerialClass serialClass{"CSeriesCollection", 256, [] { return std::make_unique<CSeriesCollection>(); }};
  return serialClass;
}

// The series are duplicated rather than shared, so editing the copy leaves the source as it was.
// The collections dialog relies on this when an edit is cancelled.
void CSeriesCollection::Copy(const CSeriesCollection& other) {
  itemType_ = other.itemType_;
  name_ = other.name_;
  series_.clear();
  for (const auto& s : other.series_) AddSeries(*s);
}

int CSeriesCollection::GetSeriesLength(int index) const {
  return index >= 0 && index < GetCount() ? series_[index]->GetCount() : 0;
}

bool CSeriesCollection::GetSeriesPositions(int index, const std::vector<int>& itemList, bool zeroBased,
                                           std::vector<int>& positions) const {
  if (index < 0 || index >= GetCount()) return false;
  return series_[index]->GetPositions(itemList, zeroBased, positions);
}

bool CSeriesCollection::ExportText(const std::vector<int>&, std::string& text, ProjectLogSink& log) const {
  if (itemType_ < 0 || itemType_ > 3) return false;
  if (series_.empty()) return FailSeriesText(log, "Cannot export empty series collection");
  // The layout is item type, name and series count, then for each series its name, item count and
  // item numbers, one per line. A series A with items 3 and 7 becomes A, 2, 3, 7. Empty names get
  // a substitute because the reader drops empty lines, and the count that follows would then be
  // taken for the name.
  text = std::to_string(itemType_) + "\r\n" + (name_.empty() ? "Series Collection" : name_) + "\r\n" +
         std::to_string(series_.size()) + "\r\n";
  for (std::size_t s = 0; s < series_.size(); ++s) {
    const Series& series = *series_[s];
    text += (series.name.empty() ? "Series " + std::to_string(s + 1) : series.name) + "\r\n";
    text += std::to_string(series.items.size()) + "\r\n";
    for (int item : series.items) text += std::to_string(item) + "\r\n";
  }
  return true;
}

// Reads straight into this collection: a name or series read before a failure stays, and the
// declared count is compared with the total held. Call it on an empty collection whose item type
// is already set.
bool CSeriesCollection::ImportText(const std::vector<int>& itemNumbers, const std::string& text, ProjectLogSink& log) {
  if (text.size() <= 9) return FailSeriesText(log, "Cannot import series collection: too short text\r\n");
  PieceReader pieces(text);
  long type = -1;
  // The shortest export, one series without items, has five line feeds.
  if (CountLineFeeds(text) <= 4 || !pieces.NextNumber(type)) return FailSeriesText(log, kIncorrectSeriesFormat);
  if (type != itemType_) return FailSeriesText(log, "Error importing series collection: incorrect item type\r\n");
  if (!pieces.Next(name_)) return FailSeriesText(log, kIncorrectSeriesFormat);
  long declared = 0;
  if (!pieces.NextNumber(declared) || declared < 1 || declared > 32767) return FailSeriesText(log, kIncorrectSeriesFormat);
  while (!pieces.AtEnd()) {
    Series series;
    long count = 0;
    if (!pieces.Next(series.name) || !pieces.NextNumber(count)) return FailSeriesText(log, kIncorrectSeriesFormat);
    for (long i = 0; i < count; ++i) {
      long number = 0;
      if (!pieces.NextNumber(number) || number <= 0) return FailSeriesText(log, kIncorrectSeriesFormat);
      // A number that matches an entry of itemNumbers is in the range of int, so the cast below
      // loses nothing.
      if (std::find(itemNumbers.begin(), itemNumbers.end(), number) == itemNumbers.end())
        return FailSeriesText(log, "Series \"" + series.name + "\" contains unknown index " + std::to_string(number) + "\r\n");
      series.items.push_back(static_cast<int>(number));
    }
    AddSeries(std::move(series));
    // Reading ends once the declared number of series is reached, and further text is ignored. If
    // the pieces run out first, the loop falls through to the format error.
    if (GetCount() == declared) return true;
  }
  return FailSeriesText(log, kIncorrectSeriesFormat);
}

void CSeriesCollection::Serialize(Archive& archive) {
  std::int32_t itemType = itemType_;
  std::string name = name_;
  archive.Io(itemType);
  archive.Io(name);
  std::int32_t n = static_cast<std::int32_t>(series_.size());
  archive.IoCount(n, 5);
  if (archive.IsStoring()) {
    for (auto& s : series_) s->Serialize(archive);
    return;
  }
  // Loading fills a separate list and swaps it in at the end, so an archive error midway leaves
  // the present series and name untouched.
  std::vector<std::unique_ptr<Series>> loaded;
  for (std::int32_t i = 0; i < n; ++i) {
    loaded.push_back(std::make_unique<Series>());
    loaded.back()->Serialize(archive);
  }
  itemType_ = itemType;
  name_ = std::move(name);
  series_ = std::move(loaded);
}

}  // namespace grapher

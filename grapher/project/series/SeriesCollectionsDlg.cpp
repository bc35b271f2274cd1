/*
 * Manages the list of series collections for one item type: creating, editing, renaming, deleting
 * and passing them through the clipboard. Two indexes run through the code: selected_ is the row
 * the dialog works on, and current_ is the caller's choice of the collection in use, with -1 for
 * none. New collections are completed outside the list and enter it through Append, so a cancelled
 * step leaves the list alone. Changes to the list or its collections mark the project as modified.
 */
#include "project/series/SeriesCollectionsDlg.h"

#include "project/selections/SeriesCollection.h"
#include "project/series/SeriesEnvironment.h"

namespace grapher {

SeriesCollectionsDlg::SeriesCollectionsDlg(Collections& collections, int& current, int itemType,
                                           const std::vector<int>& itemNumbers,
                                           const std::vector<const CClassInfo*>& classifications,
                                           SeriesEnvironment& environment, UserMessages& messages, ProjectLogSink& log)
    : collections_(collections),
      current_(current),
      itemType_(itemType),
      itemNumbers_(itemNumbers),
      classifications_(classifications),
      environment_(environment),
      messages_(messages),
      log_(log),
      selected_(collections.empty() ? -1 : 0) {}

std::string SeriesCollectionsDlg::GetTitle() const {
  static const char* const kTypes[] = {"Species", "Samples", "Env.Variables", "Suppl.Variables"};
  return std::string(" Series Collections for ") + (itemType_ >= 0 && itemType_ <= 3 ? kTypes[itemType_] : "");
}

std::vector<std::string> SeriesCollectionsDlg::GetNames() const {
  std::vector<std::string> names;
  for (const auto& c : collections_) names.push_back(c->GetName());
  return names;
}

// An index outside the list clears the selection, and the operations that need a selected
// collection then do nothing.
void SeriesCollectionsDlg::Select(int index) {
  selected_ = index >= 0 && index < static_cast<int>(collections_.size()) ? index : -1;
}

// Clearing the mark has an effect only when the selected collection is the one in use, so another
// collection's mark is not lost.
void SeriesCollectionsDlg::SetUsed(bool used) {
  if (selected_ < 0) return;
  if (used)
    current_ = selected_;
  else if (current_ == selected_)
    current_ = -1;
}

// Takes ownership and selects the new last row.
void SeriesCollectionsDlg::Append(std::unique_ptr<CSeriesCollection> collection) {
  collections_.push_back(std::move(collection));
  selected_ = static_cast<int>(collections_.size()) - 1;
  environment_.SetModified();
}

bool SeriesCollectionsDlg::OnCreate() {
  std::string name = "New Collection";
  if (!environment_.PromptText(name, "Series Collection Name:", std::string())) return false;
  auto collection = std::make_unique<CSeriesCollection>();
  collection->SetItemType(itemType_);
  collection->SetName(name);
  // The collection is still a local object here, so cancelling the editor discards it.
  if (!environment_.EditSeries(*collection)) return false;
  Append(std::move(collection));
  return true;
}

bool SeriesCollectionsDlg::OnFromClass() {
  int index = -1;
  // The chooser opens only if CanBuildFromClass allows it, and its index is checked before it is
  // used on classifications_.
  if (!CanBuildFromClass() || !environment_.ChooseClassification(index) || index < 0 ||
      index >= static_cast<int>(classifications_.size()))
    return false;
  // The series built from the classes are a starting point that the user can still edit or cancel.
  auto collection = std::make_unique<CSeriesCollection>(*classifications_[index], itemNumbers_, itemType_);
  if (!environment_.EditSeries(*collection)) return false;
  Append(std::move(collection));
  return true;
}

bool SeriesCollectionsDlg::OnModify() {
  if (selected_ < 0) return false;
  // The editor works on a deep copy, and the original is overwritten after OK. The object in the
  // list stays the same one, so its index and current_ remain valid.
  CSeriesCollection copy;
  copy.Copy(*collections_[selected_]);
  if (!environment_.EditSeries(copy)) return false;
  collections_[selected_]->Copy(copy);
  environment_.SetModified();
  return true;
}

bool SeriesCollectionsDlg::OnRename() {
  if (selected_ < 0) return false;
  std::string name = collections_[selected_]->GetName();
  if (!environment_.PromptText(name, "Modify Series Collection name:", std::string())) return false;
  collections_[selected_]->SetName(name);
  environment_.SetModified();
  return true;
}

bool SeriesCollectionsDlg::OnDelete() {
  if (selected_ < 0) return false;
  if (!messages_.AskYesNo("Delete the series collection\r\n \"" + collections_[selected_]->GetName() + "\"?", 711))
    return false;
  // The index is kept because selected_ is reassigned below, after current_ has been adjusted to
  // the shorter list.
  const int deleted = selected_;
  collections_.erase(collections_.begin() + deleted);
  // Rows behind the deleted one move up by one. With current_ 3, deleting row 1 makes it 2, still
  // the same collection; deleting row 3 itself leaves none in use.
  if (current_ == deleted)
    current_ = -1;
  else if (current_ > deleted)
    --current_;
  // The selection stays on the row number, which now holds the next collection. Deleting the last
  // of three rows selects row 0, and an emptied list gives -1.
  selected_ = collections_.empty() ? -1 : (deleted < static_cast<int>(collections_.size()) ? deleted : 0);
  environment_.SetModified();
  return true;
}

bool SeriesCollectionsDlg::OnCopy() {
  if (selected_ < 0) return false;
  std::string text;
  // A collection without series cannot be exported, so it ends here and the clipboard is not
  // touched.
  if (!collections_[selected_]->ExportText(itemNumbers_, text, log_)) {
    messages_.Show("Failed to export the selected series collection!", UserMessages::Icon::Exclamation, 714);
    return false;
  }
  if (!environment_.PutClipboardText(text)) {
    messages_.Show("Cannot copy the series collection to the Clipboard!", UserMessages::Icon::Exclamation, 713);
    return false;
  }
  messages_.Show("The series collection was exported onto Clipboard!", UserMessages::Icon::Information, 712);
  return true;
}

bool SeriesCollectionsDlg::OnPaste() {
  std::string text;
  // Missing or very short text is turned away before a collection is made, with a message of its
  // own.
  if (!environment_.GetClipboardText(text) || text.size() <= 11) {
    messages_.Show("There is no valid series collection on Clipboard!", UserMessages::Icon::Exclamation, 715);
    return false;
  }
  auto collection = std::make_unique<CSeriesCollection>();
  // The type must be set before the import, which compares it with the type in the text: series of
  // samples cannot be pasted into the list for species.
  collection->SetItemType(itemType_);
  // A failed import may have filled part of the collection, but that object is dropped on return
  // and never reaches the list.
  if (!collection->ImportText(itemNumbers_, text, log_)) {
    messages_.Show("Failed to import series collection definition!", UserMessages::Icon::Exclamation, 716);
    return false;
  }
  Append(std::move(collection));
  return true;
}

}  // namespace grapher

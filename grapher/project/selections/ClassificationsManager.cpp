/*
 * Lets the user create, edit, rename, delete, copy and paste the classifications of one item type,
 * working directly on the list and the current index that the caller passes by reference. The
 * constructor loads the item numbers and labels once, for the later dialogs and clipboard text.
 * Handlers that make a classification build it apart from the list and hand it to Append only on
 * success, which selects it and reports the change. The other handlers act on the selected entry
 * and return false when there is none.
 */
#include "project/selections/ClassificationsManager.h"

#include "project/selections/ClassificationItems.h"
#include "project/selections/ObjectsGroup.h"
#include "project/selections/SelectionProject.h"

namespace grapher {
namespace {
constexpr auto kWarn = UserMessages::Icon::Exclamation;
}

// The list, current index, project, dialogs and messages are held by reference and the groups by
// plain pointer, so the caller must keep them alive as long as the manager. Samples allow
// classifying from data whatever fromData says.
ClassificationsManager::ClassificationsManager(List& list, int& current, int itemType,
                                                 const SelectionProject& project,
                                                 std::vector<const ObjectsGroup*> groups, bool fromData,
                                                 ClassificationDialogs& dialogs, UserMessages& messages,
                                                 std::function<void()> markModified)
    : list_(list), current_(current), itemType_(itemType), project_(project), groups_(std::move(groups)),
      fromData_(fromData || itemType == 1), dialogs_(dialogs), messages_(messages),
      markModified_(std::move(markModified)) {
  ClassificationItems(project, itemType, numbers_, labels_);
  selected_ = list_.empty() ? -1 : 0;
}

std::string ClassificationsManager::Caption() const {
  static const char* const kTypes[] = {"Species", "Samples", "Env.Variables", "Suppl.Variables"};
  // An itemType outside 0 to 3 falls back to "Species", which keeps the array index in range.
  return std::string("Available Classifications of ") + kTypes[itemType_ >= 0 && itemType_ < 4 ? itemType_ : 0];
}

std::vector<std::string> ClassificationsManager::Names() const {
  std::vector<std::string> names;
  for (const auto& c : list_) names.push_back(c->GetName());
  return names;
}

// A position outside the list becomes -1, the value the handlers test for before they index list_.
void ClassificationsManager::Select(int position) {
  selected_ = position >= 0 && position < static_cast<int>(list_.size()) ? position : -1;
}

// Switching off clears current_ only when the selected classification is the one in use; another
// one in use stays so.
void ClassificationsManager::SetUsed(bool used) {
  if (selected_ < 0) return;
  if (used) {
    current_ = selected_;
  } else if (current_ == selected_) {
    current_ = -1;
  }
  markModified_();
}

void ClassificationsManager::Append(std::unique_ptr<CClassInfo> classes) {
  list_.push_back(std::move(classes));
  selected_ = static_cast<int>(list_.size()) - 1;
  markModified_();
}

bool ClassificationsManager::OnNewFromData() {
  if (!CanCreateFromData()) return false;
  auto classes = std::make_unique<CClassInfo>();
  classes->SetItemCount(static_cast<int>(numbers_.size()));
  if (!dialogs_.ClassifyFromData(*classes, itemType_)) return false;
  // The return value is not consulted, so the classification built from the data is kept even when
  // the manual dialog is cancelled.
  dialogs_.ClassifyByHand(*classes, labels_);
  Append(std::move(classes));
  return true;
}

bool ClassificationsManager::OnNewFromGroup() {
  if (!CanCreateFromGroup()) return false;
  std::vector<std::string> names;
  for (const ObjectsGroup* g : groups_) names.push_back(g->GetName());
  const int chosen = dialogs_.ChooseGroup(names);
  if (chosen < 0 || chosen >= static_cast<int>(groups_.size())) return false;
  auto classes = groups_[static_cast<std::size_t>(chosen)]->CreateClassification(project_);
  if (!classes) {
    messages_.Show("Cannot create classification from the selected group!", kWarn, 524);
    return false;
  }
  Append(std::move(classes));
  return true;
}

bool ClassificationsManager::OnNewSelect() {
  auto classes = std::make_unique<CClassInfo>();
  classes->SetItemCount(static_cast<int>(numbers_.size()));
  if (!dialogs_.ClassifyByHand(*classes, labels_)) return false;
  classes->SetName("New classification");
  Append(std::move(classes));
  return true;
}

bool ClassificationsManager::OnEdit() {
  if (selected_ < 0 || !dialogs_.ClassifyByHand(*list_[static_cast<std::size_t>(selected_)], labels_)) return false;
  markModified_();
  return true;
}

bool ClassificationsManager::OnRename() {
  if (selected_ < 0) return false;
  CClassInfo& classes = *list_[static_cast<std::size_t>(selected_)];
  // The prompt works on a copy, so a cancelled rename leaves the stored name alone.
  std::string name = classes.GetName();
  if (!dialogs_.PromptText(name, "Classification Name:", std::string())) return false;
  classes.SetName(name);
  markModified_();
  return true;
}

bool ClassificationsManager::OnDelete() {
  if (selected_ < 0) return false;
  const int deleted = selected_;
  if (!messages_.AskYesNo("Delete the classification \r\n\"" + list_[static_cast<std::size_t>(deleted)]->GetName() + "\"?",
                          523))
    return false;
  list_.erase(list_.begin() + deleted);
  // current_ is a position in the list and must follow the erase: with current_ at 3, deleting 1
  // makes it 2, deleting 3 makes it -1 and deleting 4 leaves it at 3.
  if (current_ == deleted) current_ = -1;
  else if (current_ > deleted) --current_;
  // The selection keeps its position, which now holds the next entry. Deleting the last of 4
  // leaves no position 3, so it goes to 0.
  selected_ = list_.empty() ? -1 : deleted < static_cast<int>(list_.size()) ? deleted : 0;
  markModified_();
  return true;
}

bool ClassificationsManager::OnCopy(TextClipboard& clipboard) {
  if (selected_ < 0) return false;
  std::string text;
  if (!list_[static_cast<std::size_t>(selected_)]->ExportText(numbers_, text)) {
    messages_.Show("Failed to copy the classification onto Clipboard!", kWarn, 527);
    return false;
  }
  if (!clipboard.PutText(text)) {
    messages_.Show("Cannot copy the classification to Clipboard!", kWarn, 526);
    return false;
  }
  messages_.Show("Classification definition was placed onto Clipboard.", UserMessages::Icon::Information, 525);
  return true;
}

bool ClassificationsManager::OnPaste(TextClipboard& clipboard) {
  std::string text;
  // Text of 7 characters or fewer is reported like an empty clipboard, before any parsing.
  if (!clipboard.GetText(text) || text.size() <= 7) {
    messages_.Show("No classification is available in Clipboard!", kWarn, 528);
    return false;
  }
  auto classes = std::make_unique<CClassInfo>();
  if (!classes->ImportText(numbers_, text, project_.ProjectLog())) {
    messages_.Show("Failed to import classification from Clipboard!", kWarn, 529);
    return false;
  }
  Append(std::move(classes));
  return true;
}

}  // namespace grapher

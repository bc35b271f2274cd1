/*
 * Runs the save and close questions of a document and tells its views of changes. DoSave sets the
 * path and clears the modified flag after OnSaveDocument succeeds, so a failed or cancelled save
 * leaves both as they were.
 */
#include "project/framework/Document.h"

#include <algorithm>

#include "project/numeric/TextFields.h"

namespace grapher {

bool Document::DoSave(bool saveAs) {
  std::string path = path_;
  if ((saveAs || path.empty()) && (!prompts_ || !prompts_->AskSavePath(*this, path))) return false;
  if (!OnSaveDocument(path)) return false;
  path_ = path;
  modified_ = false;
  return true;
}

bool Document::SaveModified() {
  if (!modified_ || !prompts_) return true;
  const int answer = prompts_->AskSaveChanges(*this, UnsavedChangesNote());
  // A negative answer cancels the closing and 0 drops the changes; otherwise closing depends on
  // the save.
  if (answer < 0) return false;
  return answer == 0 || DoSave();
}

std::string Document::GetTitle() const { return path_.empty() ? "Untitled" : GetFileNameFromPath(path_); }

void Document::AddView(DocumentView* view) {
  if (view && std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
}

void Document::RemoveView(DocumentView* view) { views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end()); }

void Document::UpdateAllViews(long hint) {
  for (DocumentView* view : views_) view->OnUpdate(*this, hint);
}

}  // namespace grapher

/*
 * Keeps at most one open variable tree per project as a sub-window of the workspace, and turns a
 * tree's summary request into the dialog that fits the variable. Entries in windows_ tie a project
 * to its frame through a guarded pointer, so an entry can outlive a frame the user closed; lookups
 * treat such an entry as not open. The project is held by plain pointer and reference, so its
 * window has to be closed before the project goes away.
 */
#include "app/ProjectDetails.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/trees/ProjectTreeModel.h"
#include "app/trees/ProjectTreeView.h"
#include "app/WindowTitles.h"
#include "dialogs/DisplayText.h"
#include "forms/SummaryForms.h"
#include "project/document/ProjectDoc.h"
#include "project/variables/VarFloat.h"
#include "project/variables/VarLabels.h"

namespace gradplot {

ProjectDetails::ProjectDetails(QMdiArea& area, FloatSummaryDialog& numericSummary, grapher::UserMessages& messages,
                               const bool& showTips)
    : area_(area), numericSummary_(numericSummary), messages_(messages), showTips_(showTips) {}

ProjectDetails::~ProjectDetails() {
  // A frame the user has already closed reads as null here, and deleting null does nothing.
  for (Window& window : windows_) delete window.frame;
}

QMdiSubWindow* ProjectDetails::windowOf(const grapher::ProjectDoc& project) const {
  for (const Window& window : windows_)
    if (window.project == &project && window.frame) return window.frame;
  return nullptr;
}

bool ProjectDetails::isOpen(const grapher::ProjectDoc& project) const { return windowOf(project) != nullptr; }

grapher::ProjectDoc* ProjectDetails::projectOf(const QMdiSubWindow* frame) const {
  for (const Window& window : windows_)
    if (frame && window.frame == frame) return window.project;
  return nullptr;
}

bool ProjectDetails::open(grapher::ProjectDoc& project, const std::string& title) {
  if (isOpen(project)) return false;
  // Drops the entry left behind when the user closed the frame by hand; otherwise the project
  // would have two entries.
  std::erase_if(windows_, [&project](const Window& window) { return window.project == &project; });
  auto* tree = new ProjectTreeView(project);
  tree->onVariableSummary = [this, &project](int id, quint32 group) { showSummary(project, id, group); };
  QMdiSubWindow* frame = area_.addSubWindow(tree);
  // Closing the frame destroys it, which nulls the pointer in windows_ and makes isOpen() false
  // without any handler.
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWindowTitle(platform::displayText(projectDetailsWindowTitle(title)));
  frame->show();
  // The window takes the size its tree asks for, at the top left of the workspace.
  const QSize margins = frame->size() - tree->size();
  // The workspace limit is applied last, so it wins over the minimum: a wanted 208 x 530 grows to
  // 320 x 530, then becomes 320 x 500 in a workspace 500 high.
  frame->resize((tree->sizeHint() + margins).expandedTo(QSize(320, 360)).boundedTo(area_.size()));
  frame->move(0, 0);
  windows_.push_back({&project, frame, title});
  return true;
}

bool ProjectDetails::close(const grapher::ProjectDoc& project) {
  // The frame is fetched first because erasing the entry loses the pointer to it. False therefore
  // also covers a window closed by hand, whose stale entry is still removed.
  QMdiSubWindow* frame = windowOf(project);
  std::erase_if(windows_, [&project](const Window& window) { return window.project == &project; });
  if (!frame) return false;
  delete frame;
  return true;
}

void ProjectDetails::retitle(const grapher::ProjectDoc& project, const std::string& title) {
  for (Window& window : windows_)
    if (window.project == &project) {
      window.title = title;
      if (window.frame) window.frame->setWindowTitle(platform::displayText(projectDetailsWindowTitle(title)));
    }
}

void ProjectDetails::refresh(grapher::ProjectDoc& project) {
  for (const Window& window : windows_)
    if (window.project == &project && window.frame) {
      // The title is copied because close() erases the entry that holds it. That also invalidates
      // the loop, hence the return straight after open().
      const std::string title = window.title;
      close(project);
      open(project, title);
      return;
    }
}

void ProjectDetails::showSummary(grapher::ProjectDoc& project, int variableId, quint32 groupData) {
  const VariableSummaryRequest request = SummaryRequestOf(project, variableId, groupData);
  // Exactly one of mask and items is non-null, so the summary is told either which cases to take
  // or which items.
  const auto* mask = request.withMask ? &request.mask : nullptr;
  const auto* items = request.withMask ? nullptr : &request.items;
  switch (request.kind) {
    case VariableSummaryRequest::Kind::kNone: return;
    case VariableSummaryRequest::Kind::kLabels: {
      if (!request.withMask && request.items.empty()) {
        messages_.Show("Cannot summarize this type of variable!", grapher::UserMessages::Icon::Information, 723);
        return;
      }
      const auto& labels = static_cast<const grapher::CVarLabels&>(*request.variable).Values();
      std::vector<std::string> texts;
      for (const grapher::TaggedLabel& label : labels) texts.push_back(label.GetText());
      grapher::LabelVSummary model;
      model.SetInfo(texts, request.variable->GetName(), request.variable->GetCount(), mask, items);
      model.SetItemType(request.itemType);
      LabelSummaryDialog dialog(model, messages_, area_.window());
      dialog.exec();
      return;
    }
    case VariableSummaryRequest::Kind::kFloat:
      numericSummary_.Model().SetInfo(static_cast<const grapher::CVarFloat*>(request.variable),
                                      request.variable->GetName(), mask, items);
      numericSummary_.Model().itemType = request.itemType;
      // The summary window is shared and stays open between requests: a second variable replaces
      // the first in it, and show() runs only when it was hidden.
      if (!numericSummary_.visibleFlag) {
        numericSummary_.visibleFlag = true;
        numericSummary_.show();
      }
      numericSummary_.Refresh();
      return;
    case VariableSummaryRequest::Kind::kOther: {
      AnyVariableSummaryDialog dialog(request.variable->GetName(), request.variable->GetCount(),
                                      request.variable->GetType(), showTips_, area_.window());
      dialog.exec();
      return;
    }
  }
}

}  // namespace gradplot

#pragma once
// The editing of a graph in a view, free of any window: the tools, selection by click and by
// rubber band, dragging and nudging, the label, arrow and line tools and the object commands.
// Every change of the graph is a command executed by the document, after which every view of the
// document is updated. Feedback while dragging is a shape the view paints over the page.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/views/StatusPanes.h"
#include "app/views/ViewSelection.h"
#include "draw/DrawTypes.h"
#include "graph/geometry/Position.h"
#include "graph/pages/AttributePage.h"

namespace graph {
class CDiagram;
class CDiagrComposite;
class GraphDoc;
}  // namespace graph

namespace gradplot {

// What the editor needs of its window.
class EditorHost {
 public:
  virtual ~EditorHost() = default;
  // Between the window's pixels and the page's logical units (0.1 mm at screen scale).
  virtual draw::Point ToLogical(draw::Point device) const = 0;
  virtual draw::Point ToDevice(draw::Point logical) const = 0;
  // The zoomed page in logical units.
  virtual draw::Size ZoomedPage() const = 0;
  // A text from the user; none when cancelled.
  virtual std::optional<std::string> AskText(const std::string& title, const std::string& prompt,
                                             const std::string& initial) = 0;
  virtual void SetCapture(bool on) = 0;
  // The selection changed: the Properties sheet follows and the view repaints.
  virtual void SelectionChanged() = 0;
  virtual void Repaint() = 0;
};

// Asks the user for a text (title, prompt, initial text); none when cancelled.
using TextQuestion =
    std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)>;
bool IsLabel(const graph::CGrObject* object);
// A label's text edited in the text dialog; on OK the graph is marked modified and its views
// updated. False for any other object and when the user cancels.
bool ChangeLabelText(graph::GraphDoc& doc, graph::CGrObject* object, const TextQuestion& ask);

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
};

enum class NudgeKey { kLeft, kUp, kRight, kDown };

// The rubber band, the outline of a dragged object or the line being drawn.
struct DragFeedback {
  enum Kind { kNone, kRect, kLine } kind = kNone;
  draw::Rect rect;
  draw::Point from, to;
};

class GraphEditor : public graph::AttrChangeOwner {
 public:
  GraphEditor(graph::GraphDoc& doc, EditorHost& host) : doc_(doc), host_(host) {}
  ~GraphEditor() override;

  int Tool() const { return tool_; }
  void SetTool(int tool);
  ViewSelection& Selection() { return selection_; }
  const ViewSelection& Selection() const { return selection_; }
  bool Capturing() const { return rubberBand_ || moving_ || anchorSet_; }

  void ButtonDown(draw::Point point, Modifiers keys);
  void MouseMove(draw::Point point, Modifiers keys);
  void ButtonUp(draw::Point point, Modifiers keys);
  // Moves the one selected movable object; false when nothing moved.
  bool Nudge(NudgeKey key, bool shift, int repeatCount);
  DragFeedback Feedback() const;

  // The Object and Edit menu commands over the selection.
  bool DeleteSelection();
  bool LockSelection();
  bool CanSelectSimilar() const { return selection_.Count() == 1; }
  // Every unlocked object of the model's class; suchlike ones only when `suchlike`.
  void SelectSimilar(bool suchlike);
  bool CanChangeText() const;
  bool ChangeLabelText();
  // The menu text of "Make label vertical" and whether it is enabled.
  std::string RotateMenuText(bool& enabled) const;
  bool RotateLabels();
  bool CanUnlockAll() const;
  bool UnlockAll();
  // The one selected object's label, or the object the one selected label names, becomes the
  // selection.
  bool CanSelectObjectsLabel() const;
  bool SelectObjectsLabel();
  bool CanSelectLabelledObject() const;
  bool SelectLabelledObject();

  // A device point in the coordinates of a diagram.
  graph::Position ToDiagram(const graph::CDiagram& diagram, draw::Point device) const;
  // After an update of the document: removed objects leave the selection and the drag.
  bool OnDocumentUpdate();

  // The Properties sheet's change of the selection's attributes.
  graph::CmdAttrChange* BeginAttrChange() override;
  graph::CmdAttrChange* PendingAttrChange() override { return pending_.get(); }
  void CommitAttrChange() override;

 private:
  void CreateObject(draw::Point point);
  // The one selected object's label, or the object the one selected label names; null when none.
  graph::CGrObject* ObjectsLabel() const;
  graph::CGrObject* LabelledObject() const;
  // Makes the object the only one selected; false without one.
  bool SelectAlone(graph::CGrObject* object);
  graph::CDiagrComposite* AddedObjectsOf(graph::CDiagram& diagram, std::unique_ptr<graph::CDiagrComposite>& made);
  void FinishDrag(draw::Point point);
  void ClickObject(Modifiers keys);
  bool ExecuteAndUpdate(std::unique_ptr<graph::Command> command, long hint);

  graph::GraphDoc& doc_;
  EditorHost& host_;
  int tool_ = kToolSelect;
  ViewSelection selection_;
  bool rubberBand_ = false;
  bool moving_ = false;
  bool anchorSet_ = false;
  draw::Point down_, last_, anchor_;
  graph::CGrObject* hit_ = nullptr;
  draw::Rect hitRect_;
  bool hitRectSet_ = false;
  std::unique_ptr<graph::CmdAttrChange> pending_;
};

}  // namespace gradplot

/*
 * Turns mouse and key input on a graph into selections and edits of its document. A press records
 * what was hit, moves decide whether it becomes a drag, and the release ends it as a move, a
 * rubber band, a click or a new object; the flags and points of that gesture are shared by the
 * three handlers and by Feedback. Most edits run as commands through the document, and the
 * document's views are updated after them. The host supplies capture, repainting, text input and
 * coordinates.
 */
#include "app/views/GraphEditor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/views/DocumentViews.h"
#include "graph/commands/GraphCommands.h"
#include "graph/document/GraphDoc.h"
#include "graph/objects/GrLabel.h"
#include "graph/objects/GrLine.h"
#include "graph/parts/DiagrComposite.h"
#include "graph/services/ShellServices.h"
#include "project/numeric/FormatText.h"

namespace gradplot {

using graph::CGrLabel;
using graph::Position;

namespace {

constexpr const char* kAddedObjects = "AddedObjects";
// Pixels the pointer must travel with the button held before a line is drawn by dragging.
constexpr int kDragStart = 3;

// Orders the corners whichever way the drag went: (50, 40) and (10, 90) give left 10, top 40,
// right 50, bottom 90.
draw::Rect Normalised(draw::Point a, draw::Point b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

CGrLabel* AsLabel(graph::CGrObject* object) { return dynamic_cast<CGrLabel*>(object); }

}  // namespace

GraphEditor::~GraphEditor() = default;

void GraphEditor::SetTool(int tool) {
  tool_ = tool;
  // A line begun with the previous tool is dropped, and the capture taken for it is released.
  anchorSet_ = false;
  host_.SetCapture(false);
  host_.Repaint();
}

// Goes from device to logical units through the host, then back through the diagram's own
// transform.
Position GraphEditor::ToDiagram(const graph::CDiagram& diagram, draw::Point device) const {
  return diagram.ScreenTransform().Inverse(host_.ToLogical(device));
}

void GraphEditor::ButtonDown(draw::Point point, Modifiers) {
  down_ = last_ = point;
  rubberBand_ = moving_ = false;
  switch (tool_) {
    case kToolSelect: {
      hitRectSet_ = false;
      hit_ = doc_.HitTest(point);
      if (!hit_) {
        // A press on empty ground starts a rubber band; the capture keeps its moves coming when
        // the pointer leaves the view.
        rubberBand_ = true;
        host_.SetCapture(true);
      } else if (hit_->IsMovable() && selection_.Empty()) {
        // Only the rectangle is noted here. MouseMove starts the drag if the pointer goes far
        // enough; otherwise the release counts as a click.
        hitRectSet_ = hit_->GetDeviceRect(hitRect_);
      } else if (hit_->IsMovable() && selection_.Count() == 1 && selection_.Contains(hit_)) {
        hitRectSet_ = hit_->GetDeviceRect(hitRect_);
        // The object is the only one selected, so it moves from the first pixel. Any other hit,
        // such as one among several selected objects, stays a click.
        moving_ = true;
        host_.SetCapture(true);
      }
      break;
    }
    case kToolOutline:
      tool_ = kToolSelect;
      host_.SetCapture(false);
      UpdateAllViews(doc_, kHintObjectsChanged);
      break;
    default:
      CreateObject(point);
  }
}

void GraphEditor::MouseMove(draw::Point point, Modifiers keys) {
  if (rubberBand_ || moving_) {
    if (point == down_ || point == last_) return;
    last_ = point;
    host_.Repaint();
  } else if (tool_ == kToolSelect && hitRectSet_ && hit_ && !keys.shift && !keys.ctrl) {
    // An unselected movable object can be dragged directly, once the pointer left a third of it.
    const int width = hitRect_.right - hitRect_.left, height = hitRect_.bottom - hitRect_.top;
    // Multiplying by 3 avoids a rounded division: an object 90 pixels wide needs more than 30
    // pixels sideways.
    if (std::abs(point.x - down_.x) * 3 > width || std::abs(point.y - down_.y) * 3 > height) {
      moving_ = true;
      last_ = point;
      host_.SetCapture(true);
      host_.Repaint();
    }
  } else if ((tool_ == kToolArrow || tool_ == kToolLine) && anchorSet_ && point != last_) {
    last_ = point;
    host_.Repaint();
  }
}

void GraphEditor::ButtonUp(draw::Point point, Modifiers keys) {
  // The order matters: a drag can also have an object under it, so it is tested before the click.
  if (rubberBand_ || moving_)
    FinishDrag(point);
  else if (hit_)
    ClickObject(keys);
  else if ((tool_ == kToolArrow || tool_ == kToolLine) && anchorSet_ &&
           std::max(std::abs(point.x - anchor_.x), std::abs(point.y - anchor_.y)) > kDragStart)
    CreateObject(point);  // drawn by dragging, not by a second click
  hitRectSet_ = false;
  hit_ = nullptr;
}

void GraphEditor::FinishDrag(draw::Point point) {
  host_.SetCapture(false);
  // Remembered because the flags are cleared before the two kinds of drag part ways.
  const bool wasMoving = moving_;
  rubberBand_ = moving_ = false;
  if (wasMoving) {
    // Released where it was pressed, the object stays; the repaint only removes the drawn frame.
    if (point == down_ || !hit_) {
      host_.Repaint();
      return;
    }
    const graph::CDiagram* diagram = doc_.Layout().FindDiagramOf(hit_);
    if (!diagram) return;
    // Both ends are converted, so the distance is in diagram units as the command needs.
    const Position from = ToDiagram(*diagram, down_), to = ToDiagram(*diagram, point);
    auto move = std::make_unique<graph::CmdMoveGraphObject>();
    // The hint is 0 because a move adds and removes no object.
    if (move->SetObject(hit_, to.x - from.x, to.y - from.y)) ExecuteAndUpdate(std::move(move), 0);
    host_.Repaint();
    return;
  }
  int count = 0;
  std::vector<graph::CGrObject*> found;
  // A plain click on empty ground also comes here, with a rectangle of no size, and its result
  // replaces the selection.
  doc_.SelectInRect(Normalised(down_, point), count, found);
  selection_.Assign(std::move(found));
  host_.SelectionChanged();
}

void GraphEditor::ClickObject(Modifiers keys) {
  // With Shift or Ctrl the object joins or leaves the selection; without them it becomes the whole
  // selection.
  if (keys.shift || keys.ctrl)
    selection_.Toggle(hit_);
  else
    selection_.SelectOnly(hit_);
  host_.SelectionChanged();
}

DragFeedback GraphEditor::Feedback() const {
  DragFeedback f;
  if (rubberBand_ && last_ != down_) {
    f.kind = DragFeedback::kRect;
    f.rect = Normalised(down_, last_);
  } else if (moving_ && hitRectSet_) {
    f.kind = DragFeedback::kRect;
    const int dx = last_.x - down_.x, dy = last_.y - down_.y;
    // The noted rectangle shifted by the pointer's path: (100, 50, 140, 70) moved by 15 and -5 is
    // drawn at (115, 45, 155, 65).
    f.rect = {hitRect_.left + dx, hitRect_.top + dy, hitRect_.right + dx, hitRect_.bottom + dy};
  } else if (anchorSet_ && last_ != anchor_) {
    f.kind = DragFeedback::kLine;
    f.from = anchor_;
    f.to = last_;
  }
  return f;
}

// Gives the group for drawn objects. Only the root's last composite is considered; if it has
// another name, a new group is made, which the caller owns through made and must add to the root.
graph::CDiagrComposite* GraphEditor::AddedObjectsOf(graph::CDiagram& diagram,
                                                    std::unique_ptr<graph::CDiagrComposite>& made) {
  graph::CDiagrComposite* tail = diagram.Root()->GetTailComposite();
  if (tail && tail->GetName() == kAddedObjects) return tail;
  made = std::make_unique<graph::CDiagrComposite>(kAddedObjects, 0);
  return made.get();
}

void GraphEditor::CreateObject(draw::Point point) {
  graph::CDiagram* diagram = doc_.GetFirstDiagram();
  if (!diagram || !diagram->Root()) return;
  const Position at = ToDiagram(*diagram, point);
  const graph::CDiagrAttributes& defaults = doc_.Host().GlobalSettings().diagrAttributes;
  std::unique_ptr<graph::CGrObject> object;
  if (tool_ == kToolLabel) {
    host_.SetCapture(false);
    const auto text = host_.AskText("LABEL", "Type text for the new label:", "");
    // Cancelling the question creates nothing.
    if (!text) return;
    // The program keeps no separate default for drawn labels: they look like axis labels.
    object = std::make_unique<CGrLabel>(diagram, at, *text, -1, defaults.axisLabels, draw::kAlignCenter,
                                        draw::kAlignBaseline, false);
  } else if (!anchorSet_) {
    // The first press of a line or arrow only sets its start; the next press, or a release far
    // enough away, comes back here for the end.
    anchor_ = last_ = point;
    anchorSet_ = true;
    host_.SetCapture(true);
    return;
  } else {
    const Position from = ToDiagram(*diagram, anchor_);
    if (tool_ == kToolArrow)
      object = std::make_unique<graph::CGrArrow>(diagram, from, at, defaults.frameLines);
    else
      object = std::make_unique<graph::CGrLine>(diagram, from, at, defaults.frameLines);
    // Lets the new line be dragged and nudged later.
    object->SetMovable(true);
    anchorSet_ = false;
    host_.SetCapture(false);
  }
  std::unique_ptr<graph::CDiagrComposite> made;
  graph::CDiagrComposite* target = AddedObjectsOf(*diagram, made);
  // The move passes on ownership only, so target still points to the group.
  if (made) diagram->Root()->Add(std::move(made));
  auto add = std::make_unique<graph::CmdAddGraphObject>();
  if (add->Init(std::move(object), target)) ExecuteAndUpdate(std::move(add), kHintObjectsChanged);
}

// Moves the one selected object by a small step, never past the edge of the page on that side.
// False means that nothing was moved.
bool GraphEditor::Nudge(NudgeKey key, bool shift, int repeatCount) {
  if (selection_.Count() != 1 || !selection_.Objects().front()->IsMovable()) return false;
  graph::CGrObject* object = selection_.Objects().front();
  const graph::CDiagram* diagram = doc_.Layout().FindDiagramOf(object);
  draw::Rect rect;
  if (!diagram || !object->GetDeviceRect(rect)) return false;
  float step = shift ? 0.05f : 0.001f;
  // Holding the key speeds it up: at a repeat count of 4 the step is 0.004 instead of 0.001.
  if (repeatCount > 0 && repeatCount < 6) step *= static_cast<float>(repeatCount);
  // The object and the page in diagram units, y upwards.
  const Position objectTopLeft = ToDiagram(*diagram, {rect.left, rect.top});
  const Position objectBottomRight = ToDiagram(*diagram, {rect.right, rect.bottom});
  const draw::Size page = host_.ZoomedPage();
  // The page corners go from logical to device units first, because ToDiagram expects device
  // points.
  const Position pageTopLeft = ToDiagram(*diagram, host_.ToDevice({0, 0}));
  const Position pageBottomRight = ToDiagram(*diagram, host_.ToDevice({page.cx, page.cy}));
  float room = 0;
  switch (key) {
    case NudgeKey::kLeft: room = objectTopLeft.x - pageTopLeft.x; break;
    case NudgeKey::kRight: room = pageBottomRight.x - objectBottomRight.x; break;
    case NudgeKey::kUp: room = pageTopLeft.y - objectTopLeft.y; break;
    case NudgeKey::kDown: room = objectBottomRight.y - pageBottomRight.y; break;
  }
  if (room < 0) return false;  // already beyond that side of the page
  // With Shift and 0.02 left to the edge, the object moves 0.02 instead of 0.05 and ends at the
  // edge.
  step = std::min(step, room);
  float dx = 0, dy = 0;
  switch (key) {
    case NudgeKey::kLeft: dx = -step; break;
    case NudgeKey::kRight: dx = step; break;
    case NudgeKey::kUp: dy = step; break;
    case NudgeKey::kDown: dy = -step; break;
  }
  // An object already at the edge has practically no room, and no command is made for it.
  if (std::fabs(dx) < 0.0001f && std::fabs(dy) < 0.0001f) return false;
  auto move = std::make_unique<graph::CmdMoveGraphObject>();
  return move->SetObject(object, dx, dy) && ExecuteAndUpdate(std::move(move), 0);
}

// Takes the command over in any case; the views hear of it only when the document accepted it.
bool GraphEditor::ExecuteAndUpdate(std::unique_ptr<graph::Command> command, long hint) {
  if (!doc_.Execute(std::move(command))) return false;
  UpdateAllViews(doc_, hint);
  return true;
}

bool GraphEditor::DeleteSelection() {
  if (selection_.Empty()) return false;
  auto command = std::make_unique<graph::CmdDeleteGraphObject>();
  if (!command->SetObjects(selection_.Parts())) return false;
  if (!doc_.Execute(std::move(command))) return false;
  // Cleared before the views update, so that none of them finds the deleted objects still selected
  // here.
  selection_.Clear();
  host_.SelectionChanged();
  UpdateAllViews(doc_, kHintObjectsChanged);
  return true;
}

bool GraphEditor::LockSelection() {
  if (selection_.Empty()) return false;
  auto command = std::make_unique<graph::CmdLockGraphObject>();
  if (!command->SetObjects(selection_.Objects()) || !doc_.Execute(std::move(command))) return false;
  // Locked objects do not stay selected.
  selection_.Clear();
  host_.SelectionChanged();
  UpdateAllViews(doc_);
  return true;
}

void GraphEditor::SelectSimilar(bool suchlike) {
  if (!CanSelectSimilar()) return;
  // The model is read before Assign replaces the selection it came from.
  graph::CGrObject* model = selection_.Objects().front();
  std::vector<graph::CGrObject*> found;
  if (suchlike)
    doc_.SelectSuchlike(*model, found);
  else
    doc_.SelectSimilar(*model, found);
  selection_.Assign(std::move(found));
  host_.SelectionChanged();
}

bool IsLabel(const graph::CGrObject* object) { return dynamic_cast<const CGrLabel*>(object) != nullptr; }

bool ChangeLabelText(graph::GraphDoc& doc, graph::CGrObject* object, const TextQuestion& ask) {
  CGrLabel* label = AsLabel(object);
  if (!label) return false;
  const std::string& text = label->Label().GetText();
  const auto changed = ask(grapher::Format("Label object \"%s\"", text.c_str()), "Specify new label text:", text);
  if (!changed) return false;
  // The text is changed on the label itself and not by a command, so the document has to be marked
  // as modified here.
  label->SetText(*changed);
  doc.SetModifiedFlag();
  // Trees show the new text only when they build their items again.
  UpdateAllViews(doc, kHintObjectsChanged);
  return true;
}

bool GraphEditor::CanChangeText() const { return selection_.Count() == 1 && IsLabel(selection_.Objects().front()); }

bool GraphEditor::ChangeLabelText() {
  if (!CanChangeText()) return false;
  // The qualified name is needed, as the member function of the same name hides the free one.
  return gradplot::ChangeLabelText(doc_, selection_.Objects().front(),
                                   [this](const std::string& title, const std::string& prompt, const std::string& initial) {
                                     return host_.AskText(title, prompt, initial);
                                   });
}

std::string GraphEditor::RotateMenuText(bool& enabled) const {
  enabled = false;
  const auto& objects = selection_.Objects();
  // The test for an empty selection is needed because all_of is true for no objects.
  if (objects.empty() || !std::all_of(objects.begin(), objects.end(), [](auto* o) { return AsLabel(o) != nullptr; }))
    return "Not a label";
  enabled = true;
  if (objects.size() > 1) return "Rotate selected labels";
  return AsLabel(objects.front())->IsVertical() ? "Make label horizontal" : "Make label vertical";
}

bool GraphEditor::RotateLabels() {
  bool enabled = false;
  // The menu text is ignored; the call is made for its check that there are labels and nothing
  // else.
  RotateMenuText(enabled);
  if (!enabled) return false;
  // Each label turns on its own, so in a mixed selection they do not end up alike.
  for (graph::CGrObject* object : selection_.Objects()) AsLabel(object)->ToggleVertical();
  doc_.SetModifiedFlag();
  UpdateAllViews(doc_);
  return true;
}

bool GraphEditor::CanUnlockAll() const { return doc_.LockedCount() > 0; }

bool GraphEditor::UnlockAll() {
  if (!CanUnlockAll()) return false;
  doc_.UnlockAll();
  doc_.SetModifiedFlag();
  UpdateAllViews(doc_);
  return true;
}

// Null unless exactly one object is selected and it is not itself a label. The cast is needed
// because the search returns a const object and the selection keeps non-const ones.
graph::CGrObject* GraphEditor::ObjectsLabel() const {
  if (selection_.Count() != 1 || AsLabel(selection_.Objects().front())) return nullptr;
  return const_cast<graph::CGrObject*>(selection_.Objects().front()->FindLabel());
}

// The way back from ObjectsLabel: from the one selected label to the object it belongs to, or
// null.
graph::CGrObject* GraphEditor::LabelledObject() const {
  const CGrLabel* label = selection_.Count() == 1 ? AsLabel(selection_.Objects().front()) : nullptr;
  return label ? const_cast<graph::CGrObject*>(label->GetLabelledObject()) : nullptr;
}

bool GraphEditor::CanSelectObjectsLabel() const { return ObjectsLabel() != nullptr; }

// Takes null for nothing found, which lets the two callers pass their search result straight in.
bool GraphEditor::SelectAlone(graph::CGrObject* object) {
  if (!object) return false;
  selection_.SelectOnly(object);
  host_.SelectionChanged();
  return true;
}

bool GraphEditor::SelectObjectsLabel() { return SelectAlone(ObjectsLabel()); }

bool GraphEditor::CanSelectLabelledObject() const { return LabelledObject() != nullptr; }

bool GraphEditor::SelectLabelledObject() { return SelectAlone(LabelledObject()); }

// Run after a document change, it forgets objects that are gone and returns whether the selection
// lost any.
bool GraphEditor::OnDocumentUpdate() {
  const bool dropped = selection_.DropRemoved(doc_);
  if (hit_) {
    // A temporary selection of one asks whether the pressed object is still in the document. If it
    // is gone, the drag ends here, before the release could use its pointer.
    ViewSelection held;
    held.SelectOnly(hit_);
    if (held.DropRemoved(doc_)) {
      hit_ = nullptr;
      hitRectSet_ = rubberBand_ = moving_ = false;
      host_.SetCapture(false);
    }
  }
  return dropped;
}

// The caller fills in the returned command, which stays owned here. The pointer is good until the
// commit or the next call, which replaces a command not yet committed.
graph::CmdAttrChange* GraphEditor::BeginAttrChange() {
  if (selection_.Empty()) return nullptr;
  pending_ = std::make_unique<graph::CmdAttrChange>();
  pending_->SetObjects(selection_.Objects());
  return pending_.get();
}

void GraphEditor::CommitAttrChange() {
  // Moving the command out leaves pending_ null, so a second commit, or one with nothing begun,
  // does nothing.
  if (pending_) ExecuteAndUpdate(std::move(pending_), 0);
  pending_.reset();
}

}  // namespace gradplot

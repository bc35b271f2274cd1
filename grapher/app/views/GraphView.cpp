/*
 * Shows a graph document in a scrollable, zoomable Qt widget and passes mouse and key input to its
 * GraphEditor. The view is the editor's host: it converts coordinates, asks for texts and
 * repaints, while the editor owns the tools and the selection. Painting and coordinate conversion
 * share PrepareMapping, so what is drawn and what is hit agree. Selection changes go to the
 * Properties sheet and the document's other views, and document updates come back through
 * OnDocumentUpdate. The last pointer position feeds the item and coordinate texts.
 */
#include "app/views/GraphView.h"

#include <QContextMenuEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "dialogs/DisplayText.h"
#include "app/views/GraphPrinting.h"
#include "draw/qt/PainterContext.h"
#include "graph/document/GraphDoc.h"
#include "graph/services/ShellServices.h"
#include "project/CommandIds.h"

namespace gradplot {
namespace cmd = grapher::cmd;

GraphView::GraphView(graph::GraphDoc& doc, SelectionSheet* sheet, QWidget* parent)
    : QAbstractScrollArea(parent), doc_(doc), editor_(doc, *this), sheetLink_(sheet, editor_) {
  // The scroll ranges set below are computed from the page size, so the document needs a page
  // first.
  EnsurePageSetup(doc_);
  // Without tracking, Qt reports moves only while a button is held, and the item and coordinate
  // texts would not follow the pointer.
  viewport()->setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  AttachView(doc_, *this);
  UpdateScrollBars();
}

GraphView::~GraphView() { DetachView(doc_, *this); }

void GraphView::PrepareMapping(draw::Mapping& mapping) const {
  // Logical units stay 0.1 mm of the unzoomed screen scale, y downwards; the zoom scales the
  // page's rectangle, not the mapping.
  const int dpiX = logicalDpiX(), dpiY = logicalDpiY();
  mapping.SetMode(draw::kMapLoMetric, dpiX, dpiY);
  mapping.SetMode(draw::kMapIsotropic, dpiX, dpiY);
  mapping.SetViewportExt({dpiX, dpiY});
  // Scrolling shifts the origin: with the horizontal bar at 100, the page's left edge lies at
  // pixel -100.
  mapping.SetViewportOrg({-horizontalScrollBar()->value(), -verticalScrollBar()->value()});
}

draw::Point GraphView::ToLogical(draw::Point device) const {
  draw::Mapping mapping;
  PrepareMapping(mapping);
  return mapping.ToLogical(device);
}

draw::Point GraphView::ToDevice(draw::Point logical) const {
  draw::Mapping mapping;
  PrepareMapping(mapping);
  return mapping.ToDevice(logical);
}

draw::Size GraphView::ZoomedPage() const {
  return {static_cast<int>(doc_.page.printableWidth * zoom_.Factor()),
          static_cast<int>(doc_.page.printableHeight * zoom_.Factor())};
}

// Converts the zoomed page from tenths of a millimetre to pixels, 254 units to the inch. A page
// 2100 units wide at factor 1.5 is 3150 units, which at 96 dpi gives 1190 pixels after truncation.
QSize GraphView::ZoomedPageSize() const {
  const draw::Size page = ZoomedPage();
  return {static_cast<int>(page.cx * logicalDpiX() / 254.0), static_cast<int>(page.cy * logicalDpiY() / 254.0)};
}

FitZooms GraphView::CalcFitZooms() const {
  // The page is measured without the current zoom factor, so the fitting zooms do not depend on
  // the zoom now set.
  const draw::Size page{static_cast<int>(doc_.page.printableWidth * logicalDpiX() / 254.0),
                        static_cast<int>(doc_.page.printableHeight * logicalDpiY() / 254.0)};
  return gradplot::CalcFitZooms({viewport()->width(), viewport()->height()}, page);
}

void GraphView::SetZoom(float zoom, int mode) {
  zoom_.Set(zoom, mode);
  UpdateScrollBars();
  viewport()->update();
}

void GraphView::UpdateScrollBars() {
  const QSize page = ZoomedPageSize();
  // The range is only the part of the page that does not fit: 1190 pixels in a viewport of 800
  // give 0 to 390. A page that fits gives 0 to 0, which leaves nothing to scroll.
  horizontalScrollBar()->setRange(0, std::max(0, page.width() - viewport()->width()));
  verticalScrollBar()->setRange(0, std::max(0, page.height() - viewport()->height()));
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setPageStep(viewport()->height());
}

void GraphView::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  // The starting zoom is chosen on the first show only; hiding and showing the view again keeps
  // the user's zoom.
  if (initialised_) return;
  initialised_ = true;
  zoom_.OnInitialUpdate(CalcFitZooms());
  UpdateScrollBars();
}

void GraphView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Until the first show has chosen a zoom, a resize only refreshes the scroll bars.
  if (!resizing_ && initialised_) {
    resizing_ = true;  // the scroll bars' appearing resizes the viewport once more
    zoom_.OnResize(CalcFitZooms());
    resizing_ = false;
  }
  UpdateScrollBars();
}

// The scroll position enters through the mapping's origin, so the whole viewport is repainted
// instead of having its pixels moved.
void GraphView::scrollContentsBy(int, int) { viewport()->update(); }

// Paints from back to front: the dark surround, the page background, the graph, the selection
// trackers and last the drag feedback. The inner block ends the mapped drawing context before the
// feedback is drawn directly in viewport pixels.
void GraphView::paintEvent(QPaintEvent* event) {
  if (event->rect().isEmpty()) return;
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), palette().color(QPalette::Dark));
  {
    draw::PainterContext dc(painter, draw::PainterContext::ProfileOf(*viewport(), true), draw::DesktopTextMeasurer());
    PrepareMapping(dc.GetMapping());
    const draw::Size page = ZoomedPage();
    const draw::ColorRef background = doc_.Host().GlobalSettings().background;
    dc.SetBkColor(background);
    dc.FillRect({0, 0, page.cx, page.cy}, draw::Brush::Solid(background));
    doc_.Draw(dc, 0, 0, page.cx, page.cy, cache_);
    for (graph::CGrObject* object : editor_.Selection().Objects()) object->DrawTracker(dc, cache_);
  }
  // The drag feedback over the page, repainted as the pointer moves.
  const DragFeedback feedback = editor_.Feedback();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::red, 0));
  painter.setBrush(Qt::NoBrush);
  // The second corner of a QRect is inclusive, hence the minus one: left 10 and right 30 give a
  // width of 20.
  if (feedback.kind == DragFeedback::kRect)
    painter.drawRect(QRect(QPoint(feedback.rect.left, feedback.rect.top),
                           QPoint(feedback.rect.right - 1, feedback.rect.bottom - 1)));
  else if (feedback.kind == DragFeedback::kLine)
    painter.drawLine(feedback.from.x, feedback.from.y, feedback.to.x, feedback.to.y);
}

draw::Point GraphView::PointOf(const QPointF& position) const {
  return {static_cast<int>(position.x()), static_cast<int>(position.y())};
}

namespace {
Modifiers KeysOf(Qt::KeyboardModifiers m) {
  return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier)};
}
}  // namespace

void GraphView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) editor_.ButtonDown(PointOf(event->position()), KeysOf(event->modifiers()));
  QAbstractScrollArea::mousePressEvent(event);
}

void GraphView::mouseMoveEvent(QMouseEvent* event) {
  // Kept for ItemStatus and CoordinateStatus, which have no event of their own to read the pointer
  // from.
  lastPointer_ = PointOf(event->position());
  editor_.MouseMove(lastPointer_, KeysOf(event->modifiers()));
}

void GraphView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) editor_.ButtonUp(PointOf(event->position()), KeysOf(event->modifiers()));
}

void GraphView::keyPressEvent(QKeyEvent* event) {
  const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
  switch (event->key()) {
    // Arrow keys are consumed here even when nothing moves, so they do not scroll the area as the
    // base class would. The count includes auto-repeats that Qt has merged into one event.
    case Qt::Key_Left: editor_.Nudge(NudgeKey::kLeft, shift, event->count()); break;
    case Qt::Key_Right: editor_.Nudge(NudgeKey::kRight, shift, event->count()); break;
    case Qt::Key_Up: editor_.Nudge(NudgeKey::kUp, shift, event->count()); break;
    case Qt::Key_Down: editor_.Nudge(NudgeKey::kDown, shift, event->count()); break;
    // In the program the Delete command's key reaches the main window first.
    case Qt::Key_Delete: editor_.DeleteSelection(); return;
    case Qt::Key_Escape: editor_.SetTool(kToolSelect); return;
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
}

void GraphView::AddCommands(QMenu& menu, std::initializer_list<int> ids) const {
  if (!commands_) return;
  // Ids for which the command source returns null are skipped, so a menu may end up shorter than
  // its list.
  for (int id : ids)
    if (QAction* command = commands_->Command(id)) menu.addAction(command);
}

void GraphView::AddItemEntries(QMenu& menu, graph::CGrObject* hit) {
  // The current item is set before the early return, so it is up to date even when no entries are
  // added.
  currentItem_ = FindGraphItem(doc_, hit);
  if (currentItem_.kind == GraphItem::Kind::kNone || !commands_) return;
  // The entry captures its own copy of the item, so a later change of currentItem_ does not affect
  // it.
  if (commands_->SummaryOffered(currentItem_.kind))
    menu.addAction(platform::displayText(SummaryMenuText(currentItem_)),
                   [this, item = currentItem_] { commands_->ShowSummary(item, false); });
  if (currentItem_.kind == GraphItem::Kind::kVariable) AddCommands(menu, {cmd::kAttributeSymbolPlot, cmd::kAttributeLoessPlot, cmd::kAttributeGlmPlot, cmd::kAttributeGamPlot});
}

// Builds one of two menus: a hit on a selected object offers commands on the selection, while any
// other click offers commands on the graph. The current item is cleared first, so one from an
// earlier menu does not outlast a click elsewhere.
void GraphView::contextMenuEvent(QContextMenuEvent* event) {
  currentItem_ = GraphItem();
  graph::CGrObject* hit = doc_.HitTest(PointOf(event->pos()));
  QMenu menu(this);
  const ViewSelection& selection = editor_.Selection();
  if (hit && selection.Contains(hit)) {
    AddCommands(menu, {cmd::kSelectSuchlike, cmd::kSelectSimilar, cmd::kLockSelected});
    AddItemEntries(menu, hit);
    if (editor_.CanChangeText()) AddCommands(menu, {cmd::kChangeText});
    bool rotate = false;
    // Called only for its enabled flag; the returned text is not used here.
    editor_.RotateMenuText(rotate);
    if (rotate) AddCommands(menu, {cmd::kMakeLabelVertical});
    if (editor_.CanSelectLabelledObject()) AddCommands(menu, {cmd::kSelectLabelledObject});
    if (editor_.CanSelectObjectsLabel()) AddCommands(menu, {cmd::kSelectObjectsLabel});
  } else {
    for (graph::CGrObject* selected : selection.Objects())
      if (hit && hit->IntersectsRect(selected->deviceRect)) return;  // too close to the selection to tell
    AddCommands(menu, {cmd::kUnlockAll, cmd::kZoom, cmd::kRecreateGraph, cmd::kRangeOfAxes, cmd::kDescribeContents,
                       cmd::kResidualPlots, cmd::kLockLegend, cmd::kUnlockLegend});
    if (!doc_.GetProjectDoc()) AddCommands(menu, {cmd::kOpenGraphProject});
  }
  if (!menu.isEmpty()) menu.exec(event->globalPos());
}

// Looks the item up again only when the pointer has moved since the last call, so frequent polling
// stays cheap. Calling it can also show a summary, which happens when the pointer reaches a
// different item.
const std::string& GraphView::ItemStatus() {
  if (lastPointer_ == itemPanePoint_) return itemPaneText_;
  itemPanePoint_ = lastPointer_;
  const graph::CGrObject* object = doc_.HitTest(lastPointer_);
  const GraphItem item = FindGraphItem(doc_, object);
  if (item.kind == GraphItem::Kind::kNone) {
    itemPaneObject_ = nullptr;
    itemPaneIndex_ = -1;
    itemPaneText_.clear();
    return itemPaneText_;
  }
  // Either match is enough: moving between two objects that share item code 12 keeps the text and
  // does not show the summary again.
  if (object == itemPaneObject_ || item.itemCode == itemPaneIndex_) return itemPaneText_;
  itemPaneObject_ = object;
  itemPaneIndex_ = item.itemCode;
  itemPaneText_ = ItemPaneText(item);
  if (commands_) commands_->ShowSummary(item, true);
  return itemPaneText_;
}

std::optional<std::string> GraphView::AskText(const std::string& title, const std::string& prompt,
                                              const std::string& initial) {
  // A prompt function set on the view replaces the dialog.
  if (textPrompt) return textPrompt(title, prompt, initial);
  return AskTextInDialog(this, title, prompt, initial);
}

std::optional<std::string> AskTextInDialog(QWidget* parent, const std::string& title, const std::string& prompt,
                                           const std::string& initial) {
  bool ok = false;
  const QString text = QInputDialog::getText(parent, platform::displayText(title), platform::displayText(prompt),
                                             QLineEdit::Normal, platform::displayText(initial), &ok);
  // Cancelling gives no value, whereas OK on an empty field gives an empty string; callers can
  // tell the two apart.
  if (!ok) return std::nullopt;
  return platform::bytesOf(text);
}

void GraphView::SelectionChanged() {
  RefreshSheet();
  viewport()->update();
  ShowSelectionInViews(doc_, *this, editor_.Selection().Objects());
}

void GraphView::OnSelectionShown(const DocumentView& from, const std::vector<graph::CGrObject*>& objects) {
  // Selections coming from another graph view are ignored, so each graph view keeps its own. Those
  // from other kinds of view are assigned directly, not through SelectionChanged, so they are not
  // announced back to the sender.
  if (dynamic_cast<const GraphView*>(&from)) return;
  editor_.Selection().Assign(objects);
  viewport()->update();
}

void GraphView::Repaint() {
  // The pointer over the page says which tool is on.
  const int tool = editor_.Tool();
  viewport()->setCursor(tool == kToolLabel ? Qt::IBeamCursor
                        : tool == kToolArrow || tool == kToolLine ? Qt::CrossCursor
                                                                  : Qt::ArrowCursor);
  viewport()->update();
}

void GraphView::RefreshSheet() {
  // When the sheet link reports true, the document's views are all updated, which can lead back
  // here through OnDocumentUpdate.
  if (sheetLink_.Update(editor_.Selection().Parts())) UpdateAllViews(doc_);
}

void GraphView::OnDocumentUpdate(long) {
  // An object the item pane remembers may be gone.
  itemPanePoint_ = {-1, -1};
  itemPaneObject_ = nullptr;
  // The editor drops removed objects from the selection first; only then is it fit to hand to the
  // sheet.
  if (editor_.OnDocumentUpdate()) RefreshSheet();
  UpdateScrollBars();
  viewport()->update();
}

// Gives the pointer's position in the first diagram's coordinates, even when the pointer is over
// another diagram; empty when the document has no diagram.
std::string GraphView::CoordinateStatus() const {
  const graph::CDiagram* first = doc_.GetFirstDiagram();
  if (!first) return {};
  const graph::Position p = editor_.ToDiagram(*first, lastPointer_);
  return CoordinateText(p.x, p.y);
}

}  // namespace gradplot

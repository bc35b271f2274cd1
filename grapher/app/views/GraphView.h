#pragma once
// The scrolling window that shows one graph document: the page at a zoom, selection trackers,
// the drag feedback painted over the page, the status texts, and the editing of the graph
// through GraphEditor. Several views of one document may be open; each follows every update.

#include <QAbstractScrollArea>
#include <functional>
#include <optional>
#include <string>

#include "app/views/DocumentViews.h"
#include "app/views/GraphEditor.h"
#include "app/views/GraphItem.h"
#include "app/views/SheetLink.h"
#include "app/views/ViewZoom.h"
#include "graph/drawing/DrawingToolCache.h"

class QAction;

namespace graph {
class GraphDoc;
}

namespace gradplot {

// What the view's popup menus take from the program: its commands by id, and the modeless
// summaries of the project's samples and variables.
class ViewCommandSource {
 public:
  virtual ~ViewCommandSource() = default;
  // Null when the program has no such command.
  virtual QAction* Command(int id) = 0;
  // False while that summary is shown, or when the program has none for the kind.
  virtual bool SummaryOffered(GraphItem::Kind kind) const = 0;
  // Shows the item's summary; with onlyWhenShown a hidden summary stays hidden.
  virtual void ShowSummary(const GraphItem& item, bool onlyWhenShown) = 0;
};

// The text dialog of the label commands; none when cancelled.
std::optional<std::string> AskTextInDialog(QWidget* parent, const std::string& title, const std::string& prompt,
                                           const std::string& initial);

class GraphView : public QAbstractScrollArea, public DocumentView, private EditorHost {
 public:
  // The sheet may be null (no Properties sheet in this program run).
  GraphView(graph::GraphDoc& doc, SelectionSheet* sheet, QWidget* parent = nullptr);
  ~GraphView() override;

  graph::GraphDoc& Document() const { return doc_; }
  GraphEditor& Editor() { return editor_; }
  const ViewZoom& Zoom() const { return zoom_; }
  FitZooms CalcFitZooms() const;
  void SetZoom(float zoom, int mode);
  // The zoom dialog's answer: a fit mode when it lies within 0.01 of one.
  void ChooseZoom(float zoom) { SetZoom(zoom, ModeOfChosenZoom(zoom, CalcFitZooms())); }
  // The page as the view shows it now, in device pixels.
  QSize ZoomedPageSize() const;

  // The status panes: the pointer in the first diagram's coordinates, and the tool.
  std::string CoordinateStatus() const;
  const char* ToolStatus() const { return ToolName(editor_.Tool()); }
  // The project item under the pointer; kept while the pointer stays over the same item. A
  // shown summary follows it.
  const std::string& ItemStatus();
  // The item of the last right-click on a selected object.
  const GraphItem& CurrentItem() const { return currentItem_; }
  void SetCommandSource(ViewCommandSource* commands) { commands_ = commands; }

  // The view became the active one: the Properties sheet shows its selection.
  void Activate() { RefreshSheet(); }
  void OnDocumentUpdate(long hint) override;
  // The view follows a tree's selection; other graph views keep their own.
  void OnSelectionShown(const DocumentView& from, const std::vector<graph::CGrObject*>& objects) override;

  // Asks the user for a text; tests put their answer here instead of a dialog.
  std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)> textPrompt;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // EditorHost
  draw::Point ToLogical(draw::Point device) const override;
  draw::Point ToDevice(draw::Point logical) const override;
  draw::Size ZoomedPage() const override;
  std::optional<std::string> AskText(const std::string& title, const std::string& prompt,
                                     const std::string& initial) override;
  void SetCapture(bool) override {}
  void SelectionChanged() override;
  void Repaint() override;

  void PrepareMapping(draw::Mapping& mapping) const;
  void UpdateScrollBars();
  void RefreshSheet();
  draw::Point PointOf(const QPointF& position) const;
  void AddCommands(class QMenu& menu, std::initializer_list<int> ids) const;
  void AddItemEntries(class QMenu& menu, graph::CGrObject* hit);

  graph::GraphDoc& doc_;
  GraphEditor editor_;
  SheetLink sheetLink_;
  ViewZoom zoom_;
  graph::DrawingToolCache cache_;
  draw::Point lastPointer_{-1, -1};
  ViewCommandSource* commands_ = nullptr;
  GraphItem currentItem_;
  // The item pane: the pointer, object and item index it last showed, and its text.
  draw::Point itemPanePoint_{-1, -1};
  const graph::CGrObject* itemPaneObject_ = nullptr;
  int itemPaneIndex_ = -1;
  std::string itemPaneText_;
  bool initialised_ = false;
  bool resizing_ = false;
};

}  // namespace gradplot

#pragma once
// The projects' "Project Details" windows: one tree of a project's variables each, opened and
// closed by the project's command (and with every project when the workspace option says so);
// a right-click on a variable opens its summary.
#include <QPointer>
#include <QString>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace grapher {
class ProjectDoc;
class UserMessages;
}  // namespace grapher

namespace gradplot {

class FloatSummaryDialog;

class ProjectDetails {
 public:
  // `numericSummary` is the program's one modeless summary of float variables.
  ProjectDetails(QMdiArea& area, FloatSummaryDialog& numericSummary, grapher::UserMessages& messages,
                 const bool& showTips);
  ~ProjectDetails();

  bool isOpen(const grapher::ProjectDoc& project) const;
  // `title` is the project's window title; false when the window is open already.
  bool open(grapher::ProjectDoc& project, const std::string& title);
  bool close(const grapher::ProjectDoc& project);
  // After the project was saved under another name: an open window takes its new title.
  void retitle(const grapher::ProjectDoc& project, const std::string& title);
  // After the project's variables changed: an open window is built again.
  void refresh(grapher::ProjectDoc& project);
  grapher::ProjectDoc* projectOf(const QMdiSubWindow* window) const;
  QMdiSubWindow* windowOf(const grapher::ProjectDoc& project) const;

 private:
  struct Window {
    grapher::ProjectDoc* project;
    QPointer<QMdiSubWindow> frame;
    std::string title;
  };
  void showSummary(grapher::ProjectDoc& project, int variableId, quint32 groupData);

  QMdiArea& area_;
  FloatSummaryDialog& numericSummary_;
  grapher::UserMessages& messages_;
  const bool& showTips_;
  std::vector<Window> windows_;
};

}  // namespace gradplot

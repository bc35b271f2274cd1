#pragma once
// The main window's open documents with the windows that show them, shared by the files that
// define the main window's commands.
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>
#include <string>

#include "app/MainWindow.h"
#include "graph/document/GraphDoc.h"
#include "project/document/ProjectDoc.h"

namespace gradplot {

struct MainWindow::Project {
  std::unique_ptr<grapher::ProjectDoc> doc;
  std::string title;  // distinct among the open projects
  QPointer<QMdiSubWindow> status;
  QPointer<QMdiSubWindow> log;  // a LogFrame
  LogView* logView = nullptr;
};

struct MainWindow::Graph {
  int id = 0;  // how a request made while the graph was open finds it later
  std::unique_ptr<graph::GraphDoc> doc;
  std::string title;
  QPointer<QMdiSubWindow> frame;
  GraphWindow* window = nullptr;
};

}  // namespace gradplot

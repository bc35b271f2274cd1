#pragma once
// The program's help: topics are short HTML files "<context id>.html" in the folder
// "help/gradwin" beside the program, "index.html" the contents; one help window for the
// program. An id without a topic says there is no information.
#include <QPointer>
#include <QString>
#include <QTextBrowser>

class QWidget;

namespace gradwin {

inline constexpr const char* kNoInformation = "There is no information available\r\n for the item you clicked on!";

class AppHelp {
 public:
  explicit AppHelp(QString folder) : folder_(std::move(folder)) {}
  ~AppHelp();

  // The folder "help/gradwin" beside the running program.
  static QString besideProgram();

  void showContents();
  // True when the id has a topic (which is then shown).
  bool showContext(int contextId);
  // The pop-up help of a control: id 0 shows the no-information box over `owner`.
  bool popup(int contextId, QWidget* owner);

  bool used() const { return used_; }
  QTextBrowser* window() const { return window_; }
  void close();

 private:
  bool show(const QString& file);

  QString folder_;
  QPointer<QTextBrowser> window_;
  bool used_ = false;
};

}  // namespace gradwin

#pragma once
// An edit box with a pair of arrow buttons beside it: the page decides what a step does.

#include <QLineEdit>
#include <QWidget>
#include <functional>

namespace gradplot {

class SpinEdit : public QWidget {
 public:
  explicit SpinEdit(QWidget* parent = nullptr);
  QLineEdit* Edit() const { return edit_; }
  // An edit wide enough for `chars` digits; the arrows stay beside it.
  void SetEditWidth(int chars);
  // Shows a text without reporting it as typed.
  void SetText(const std::string& text);
  // Up is +1, down -1.
  std::function<void(int)> stepped;
  std::function<void(const std::string&)> typed;
  // The edit ended: focus left it or Return was pressed.
  std::function<void()> finished;

 private:
  QLineEdit* edit_;
  bool guard_ = false;
};

}  // namespace gradplot

#pragma once
// The form of one wizard page: shows its model's controls and forwards the user's clicks and
// typing to the model. The controls are known by the model's ids.
#include <QWidget>
#include <functional>
#include <map>

#include "wizardui/WizardHelp.h"
#include "wizard/WizardPage.h"

class QAbstractButton;
class QLabel;
class QListWidget;
class QLineEdit;
class QGridLayout;
class QVBoxLayout;
class QGroupBox;

namespace gradwin::wizardui {

class PageForm : public QWidget {
 public:
  PageForm(wizard::WizardPage& model, const QString& title, QWidget* parent = nullptr);

  // Shows the model as it is now.
  void refresh();
  wizard::WizardPage& model() { return model_; }

  // Building the page's controls, in the order of the page's layout.
  QAbstractButton* radio(int id, const QString& text);
  QAbstractButton* check(int id, const QString& text);
  QLineEdit* edit(int id);
  QAbstractButton* button(int id, const QString& text, std::function<void()> action);
  QLabel* label(int id, const QString& text);
  // A static whose text the model sets.
  QLabel* shownText(int id);
  QListWidget* list(int id, bool single = false);
  QGroupBox* group(int id, const QString& title);
  QVBoxLayout* body() { return body_; }

  // The control id of a widget of the form (or of the control it lies in); 0 for none.
  static void tag(QWidget* widget, int id);
  static int controlIdAt(QWidget* widget);

 private:
  // A button of the form: a click does `action`, then the form shows the model again.
  QAbstractButton* clickable(int id, QAbstractButton* b, std::function<void()> action);

  wizard::WizardPage& model_;
  QVBoxLayout* body_;
  std::map<int, QAbstractButton*> buttons_;
  std::map<int, QLineEdit*> edits_;
  std::map<int, QLabel*> texts_;
  std::map<int, QListWidget*> lists_;
};

// The form of a page with its controls laid out; the Browse buttons of the Data Files page ask
// chooseFile for a path (empty: cancelled).
using FileChooser = std::function<QString(int button, const QString& current)>;
PageForm* makePageForm(wizard::WizardPage& model, const FileChooser& chooseFile, const WizardHelp& help,
                       QWidget* parent);

}  // namespace gradwin::wizardui

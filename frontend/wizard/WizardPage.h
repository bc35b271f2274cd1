#pragma once
// One page of the setup wizard as a model: the state of its controls keyed by control id
// (its transfer record), the wizard buttons it offers, and the notifications the frame
// sends it. A form only shows the controls and forwards the user's actions.
#include <map>
#include <string>
#include <vector>

#include "project/ProjectDocument.h"

namespace gradwin::wizard {

// An entry of a list box: the item it stands for (its index or code) and its text.
struct ListItem {
  int data = 0;
  std::string text;
  bool selected = false;
};

struct Control {
  bool on = false;  // radio buttons and check boxes
  bool enabled = true;
  std::string text;             // edit fields and statics
  std::vector<ListItem> items;  // list boxes
};

enum WizardButton : int { kButtonBack = 1, kButtonNext = 2, kButtonFinish = 4 };

// Results of WizNext and WizBack besides a page id.
inline constexpr int kNeighbourPage = 0;
inline constexpr int kStay = -1;

class WizardPage {
 public:
  WizardPage(ProjectDocument& doc, int id) : doc_(doc), id_(id) {}
  virtual ~WizardPage() = default;

  int id() const { return id_; }
  int buttons() const { return buttons_; }

  // The page is about to be shown: it shows the project as the pages before it left it.
  virtual void setActive() { buttons_ = kButtonBack | kButtonNext; }
  // The page is about to be left: true keeps it (it has shown why); otherwise it stores.
  virtual bool killActive() { return false; }
  virtual int wizBack() { return kNeighbourPage; }
  virtual int wizNext() { return kNeighbourPage; }

  // The page's help topic (0: none), and the topic of one of its controls.
  virtual int helpContext() const { return 0; }
  int controlHelp(int controlId) const;
  const std::map<int, int>& controlTopics() const { return controlHelp_; }

  Control& control(int id) { return controls_[id]; }
  const Control& control(int id) const;
  const std::map<int, Control>& controls() const { return controls_; }

  // The user's actions on a control; pages react to the ones that matter to them.
  virtual void clicked(int controlId);
  void setText(int controlId, std::string text) { controls_[controlId].text = std::move(text); }
  void setSelected(int listId, std::size_t row, bool selected);

  // Finish: 0 lets the wizard end.
  virtual int wizFinish() { return 0; }
  // A page that answers "?" requests itself (with its own boxes) returns true.
  virtual bool answersHelp(int controlId) {
    (void)controlId;
    return false;
  }

 protected:
  ProjectSettings& settings() { return doc_.settings(); }
  MessageBoxes* boxes() const { return doc_.services().boxes; }

  // What the page showed at its activation. A page the user left untouched stores nothing, so
  // that it keeps what it cannot show (another block's design, a choice it has no control for).
  void rememberShown() { shown_ = controls_; }
  bool untouched() const;

  // Radio groups: controls first..last, exactly one on; a click on one selects it.
  void addRadioGroup(int first, int last) { radioGroups_[first] = last; }
  void selectRadio(int first, int last, int chosen);
  int selectedRadio(int first, int last) const;  // 0 when none is on

  ProjectDocument& doc_;
  int buttons_ = kButtonBack | kButtonNext;
  std::map<int, Control> controls_;
  std::map<int, int> controlHelp_;  // WM_HELP topics by control id

 private:
  int id_;
  std::map<int, int> radioGroups_;  // first id -> last id
  std::map<int, Control> shown_;
};

}  // namespace gradwin::wizard

#include "app/helppages/HelpPageReader.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>
#include <optional>
#include <set>
#include <string>

#include "app/helppages/HelpPageWriter.h"
#include "help/ContextHelpMode.h"
#include "forms/DialogTopicBase.h"

namespace gradplot::helppages {
namespace {

// The dialog number a widget carries as its own help context; 0 for none.
int OwnNumber(const QWidget& widget) {
  const unsigned long context = platform::ContextHelpMode::contextOf(widget);
  return context > kDialogTopicBase ? static_cast<int>(context - kDialogTopicBase) : 0;
}

// A page of a sheet: a widget of a stack with a tab bar beside it (our sheet frame, QTabWidget).
struct SheetPlace {
  const QStackedWidget* stack;
  const QTabBar* tabs;
};

std::optional<SheetPlace> PlaceInSheet(const QWidget& page) {
  const auto* stack = qobject_cast<const QStackedWidget*>(page.parentWidget());
  if (!stack || !stack->parentWidget()) return std::nullopt;
  const auto* tabs = stack->parentWidget()->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
  if (!tabs) return std::nullopt;
  return SheetPlace{stack, tabs};
}

std::string TabTitle(const SheetPlace& place, const QWidget& page) {
  return WithoutMnemonic(place.tabs->tabText(place.stack->indexOf(const_cast<QWidget*>(&page))).toStdString());
}

std::string OwnTip(const QWidget& widget) {
  return (widget.toolTip().isEmpty() ? widget.whatsThis() : widget.toolTip()).trimmed().toStdString();
}

bool IsControl(const QWidget& widget) {
  if (qobject_cast<const QLabel*>(&widget)) return !OwnTip(widget).empty();  // a value shown, with its tip
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QAbstractItemView*>(&widget) || qobject_cast<const QTextEdit*>(&widget) ||
         qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QAbstractSlider*>(&widget);
}

// The layout that holds `widget` as one of its own items, and the item's index.
const QLayout* LayoutHolding(const QLayout& layout, const QWidget& widget, int& index) {
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* item = layout.itemAt(i);
    if (item->widget() == &widget) {
      index = i;
      return &layout;
    }
    if (item->layout())
      if (const QLayout* inner = LayoutHolding(*item->layout(), widget, index)) return inner;
  }
  return nullptr;
}

// The label laid out just before `widget`: its form label, the cell to its left, or (when
// `rowNeighbour`) the item before it in a row or column.
const QLabel* LabelBeside(const QWidget& widget, bool rowNeighbour) {
  const QWidget* parent = widget.parentWidget();
  if (!parent || !parent->layout()) return nullptr;
  int index = -1;
  const QLayout* layout = LayoutHolding(*parent->layout(), widget, index);
  if (!layout) return nullptr;
  if (const auto* form = qobject_cast<const QFormLayout*>(layout))
    return qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(&widget)));
  if (const auto* grid = qobject_cast<const QGridLayout*>(layout)) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    for (int left = column - 1; left >= 0; --left)
      if (QLayoutItem* item = grid->itemAtPosition(row, left); item && item->widget())
        return qobject_cast<const QLabel*>(item->widget());
    return nullptr;
  }
  if (rowNeighbour && index > 0 && layout->itemAt(index - 1)->widget())
    return qobject_cast<const QLabel*>(layout->itemAt(index - 1)->widget());
  return nullptr;
}

// Reads the controls of one window part into sections: group boxes each a section of their own.
class ControlReader {
 public:
  ControlReader(const QWidget& window, const QWidget& target) : window_(window), target_(target) {}

  std::vector<HelpSection> Read() {
    std::vector<HelpSection> sections(1);
    // A file dialog's own controls are the toolkit's, the same in every program: one line says
    // what they are for, and the page lists the controls this dialog adds.
    if (qobject_cast<const QFileDialog*>(&target_))
      sections[0].controls.push_back({"Look in, the file list, File name and Files of type",
                                      "Choose the folder and the name of the file, as in any file dialog"});
    std::vector<Found> found;
    Walk(target_, target_, 0, sections, found);
    // A label that names another control is that control's name, not a control of its own.
    for (const Found& control : found)
      if (!namingLabels_.count(control.widget)) Add(control.control, sections[control.section]);
    return sections;
  }

 private:
  struct Found {
    const QWidget* widget;
    std::size_t section;
    HelpControl control;
  };

  void Walk(const QWidget& container, const QWidget& sectionRoot, std::size_t section,
            std::vector<HelpSection>& sections, std::vector<Found>& found) {
    for (const QObject* object : container.children()) {
      const auto* child = qobject_cast<const QWidget*>(object);
      if (!child || child->isWindow() || !child->isVisibleTo(&container) || OwnNumber(*child)) continue;
      if (qobject_cast<const QDialogButtonBox*>(child) || qobject_cast<const QTabBar*>(child)) continue;
      // The toolkit names the parts of its file dialog; what the program adds has no name.
      if (qobject_cast<const QFileDialog*>(&container) && !child->objectName().isEmpty()) continue;
      if (const auto* group = qobject_cast<const QGroupBox*>(child); group && !group->title().trimmed().isEmpty()) {
        sections.push_back({group->title().toStdString(), {}});
        Walk(*group, *group, sections.size() - 1, sections, found);
      } else if (IsControl(*child)) {
        if (!IsDialogButton(*child))
          found.push_back({child, section, HelpControl{Name(*child, sectionRoot), Tip(*child, sectionRoot)}});
      } else {
        Walk(*child, sectionRoot, section, sections, found);
      }
    }
  }

  // A control that tells nothing new is left out: the arrows of a composite spin edit named by
  // its label, a row of colour buttons with one tip.
  static void Add(const HelpControl& control, HelpSection& section) {
    if (control.name.empty() && control.tip.empty()) return;
    for (const HelpControl& listed : section.controls)
      if (listed.name == control.name && (control.tip.empty() || listed.tip == control.tip)) return;
    // Two parts of one control in a row (a field and its arrows) share a tip: listed once, named.
    if (!section.controls.empty() && !control.tip.empty() && section.controls.back().tip == control.tip) {
      if (section.controls.back().name.empty()) section.controls.back().name = control.name;
      return;
    }
    section.controls.push_back(control);
  }

  static bool IsDialogButton(const QWidget& widget) {
    const auto* button = qobject_cast<const QPushButton*>(&widget);
    return button && RoleOfButtonText(button->text().toStdString());
  }

  // Its own text, else the label whose buddy it (or the composite it is part of) is, else the
  // label beside it. A value shown by a label is named only by a plain label made its name (a
  // buddy, a form's label, the cell to its left): a label with a tip shows a value itself, and
  // what comes before a value in a row is often the unit of another.
  std::string Name(const QWidget& control, const QWidget& sectionRoot) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control); button && !button->text().isEmpty())
      return button->text().trimmed().toStdString();
    const bool shownValue = qobject_cast<const QLabel*>(&control) != nullptr;
    auto names = [&](const QLabel* label) {
      return label && label != &control && label->isVisibleTo(&target_) && (!shownValue || OwnTip(*label).empty());
    };
    auto nameBy = [&](const QLabel* label) {
      namingLabels_.insert(label);
      return label->text().trimmed().toStdString();
    };
    const QList<QLabel*> labels = window_.findChildren<QLabel*>();
    for (const QWidget* w = &control; w && w != &sectionRoot; w = w->parentWidget()) {
      for (const QLabel* label : labels)
        if (label->buddy() == w && names(label)) return nameBy(label);
      if (const QLabel* label = LabelBeside(*w, !shownValue); names(label)) return nameBy(label);
    }
    return {};
  }

  // Its own tip, or that of the composite it is part of.
  static std::string Tip(const QWidget& control, const QWidget& sectionRoot) {
    for (const QWidget* w = &control; w && w != &sectionRoot; w = w->parentWidget())
      if (std::string tip = OwnTip(*w); !tip.empty()) return tip;
    return {};
  }

  const QWidget& window_;
  const QWidget& target_;
  std::set<const QWidget*> namingLabels_;
};

ButtonRole RoleIn(const QDialogButtonBox& box, QAbstractButton& button) {
  if (const auto role = RoleOfButtonText(button.text().toStdString())) return *role;
  switch (box.buttonRole(&button)) {
    case QDialogButtonBox::AcceptRole: return ButtonRole::kAccept;
    case QDialogButtonBox::RejectRole: return ButtonRole::kReject;
    case QDialogButtonBox::YesRole: return ButtonRole::kYes;
    case QDialogButtonBox::NoRole: return ButtonRole::kNo;
    case QDialogButtonBox::ApplyRole: return ButtonRole::kApply;
    default: return ButtonRole::kOther;
  }
}

// What a button without a tip does: a file dialog's accepting button saves or opens the file.
std::string UntippedButtonTip(const QWidget& window, ButtonRole role) {
  const auto* files = qobject_cast<const QFileDialog*>(&window);
  if (!files || role != ButtonRole::kAccept) return StandardButtonTip(role);
  return files->acceptMode() == QFileDialog::AcceptSave ? "Saves the file under the name given and closes the window."
                                                         : "Opens the file chosen and closes the window.";
}

HelpButton ButtonOf(const QWidget& window, const QAbstractButton& button, ButtonRole role) {
  std::string tip = OwnTip(button);
  return {button.text().toStdString(), tip.empty() ? UntippedButtonTip(window, role) : tip, role};
}

// The window's buttons: those of its button boxes, then the stand-alone ones that close or copy it.
std::vector<HelpButton> ButtonsOf(const QWidget& window) {
  std::vector<HelpButton> buttons;
  for (const QDialogButtonBox* box : window.findChildren<QDialogButtonBox*>()) {
    if (!box->isVisibleTo(&window)) continue;
    for (QAbstractButton* button : box->buttons())
      if (button->isVisibleTo(&window)) buttons.push_back(ButtonOf(window, *button, RoleIn(*box, *button)));
  }
  for (const QPushButton* button : window.findChildren<QPushButton*>()) {
    if (!button->isVisibleTo(&window) || qobject_cast<QDialogButtonBox*>(button->parentWidget())) continue;
    if (const auto role = RoleOfButtonText(button->text().toStdString())) buttons.push_back(ButtonOf(window, *button, *role));
  }
  return buttons;
}

// The sheet pages with topics of their own, in their tabs' order: beside a page, its sheet's
// others; in a window, all.
std::vector<HelpLink> LinksFrom(const QWidget& window, const QWidget& target, int number) {
  const std::optional<SheetPlace> own = &target == &window ? std::nullopt : PlaceInSheet(target);
  std::vector<HelpLink> links;
  for (const QStackedWidget* stack : window.findChildren<QStackedWidget*>()) {
    if (own && own->stack != stack) continue;
    for (int i = 0; i < stack->count(); ++i) {
      const QWidget& page = *stack->widget(i);
      const int pageNumber = OwnNumber(page);
      const std::optional<SheetPlace> place = PlaceInSheet(page);
      if (pageNumber && pageNumber != number && place) links.push_back({pageNumber, TabTitle(*place, page)});
    }
  }
  return links;
}

}  // namespace

const QWidget& DocumentedWidget(const QWidget& window, int number) {
  for (const QWidget* page : window.findChildren<QWidget*>())
    if (OwnNumber(*page) == number && PlaceInSheet(*page)) return *page;
  return window;
}

HelpPage ReadHelpPage(const QWidget& window, int number) {
  const QWidget& target = DocumentedWidget(window, number);
  HelpPage page;
  page.number = number;
  const std::optional<SheetPlace> place = &target == &window ? std::nullopt : PlaceInSheet(target);
  page.title = place ? TabTitle(*place, target) : window.windowTitle().trimmed().toStdString();
  page.sections = ControlReader(window, target).Read();
  page.links = LinksFrom(window, target, number);
  page.buttons = ButtonsOf(window);
  return page;
}

}  // namespace gradplot::helppages

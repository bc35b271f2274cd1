/*
 * Builds the window forms for colour, fill, line, symbol and font attributes, each on top of a
 * page model that it refers to but does not own. A user's edit goes from the widget to the model,
 * and Refresh then copies the model back into the widgets, so the model alone decides what is
 * shown. Text typed into a size or width box skips that full refresh, because it would rewrite the
 * box under the user's cursor. The constructors leave the widgets unfilled, so Refresh has to be
 * called before a form is of use. Mixed values of a multiple selection appear as partial ticks,
 * unchecked radio buttons or empty combo boxes.
 */
#include "forms/settings/AttributePageForms.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/DisplayText.h"
#include "forms/settings/ColorButton.h"
#include "forms/settings/FormTip.h"
#include "forms/settings/SpinEdit.h"

namespace gradplot {
namespace {

// Maps fill types 0 to 12 to the nearest Qt pattern; some types share one, such as 3 and 4, which
// both give BDiagPattern. A number outside the range, such as 13 or -1, gives a solid brush
// instead of reading past the table.
Qt::BrushStyle PatternOf(int fillType) {
  static constexpr Qt::BrushStyle kPatterns[] = {
      Qt::NoBrush,       Qt::SolidPattern,   Qt::HorPattern,     Qt::BDiagPattern,   Qt::BDiagPattern,
      Qt::FDiagPattern,  Qt::FDiagPattern,   Qt::CrossPattern,   Qt::DiagCrossPattern, Qt::DiagCrossPattern,
      Qt::Dense6Pattern, Qt::Dense4Pattern,  Qt::CrossPattern};
  return fillType >= 0 && fillType <= 12 ? kPatterns[fillType] : Qt::SolidPattern;
}

// The three texts are matched by position: swatch, empty-colour box, custom-colour button.
const ColorPageForm::Texts kColourTexts{"Displays currently selected draw color",
                                        "Check this box to make the draw color empty (invisible)",
                                        "Click to open dialog enabling you to define new drawing color"};
const ColorPageForm::Texts kFillTexts{"Displays currently selected fill color and fill style",
                                      "Check this box to make the fill color empty (transparent)",
                                      "Click to open dialog enabling you to define new fill color"};

}  // namespace

ColorPageForm::ColorPageForm(graph::ColorPage& page, bool showTips, QWidget* parent)
    : ColorPageForm(page, showTips, kColourTexts, parent) {}

// Refresh is not called here: it is virtual, and during this constructor the fill page's own part
// does not exist yet.
ColorPageForm::ColorPageForm(graph::ColorPage& page, bool showTips, const Texts& texts, QWidget* parent)
    : QWidget(parent), extra_(new QWidget(this)), page_(page), empty_(new QCheckBox(tr("&Empty color"), this)),
      swatch_(new ColorButton(this)) {
  auto* layout = new QGridLayout(this);
  auto* colours = new QGroupBox(tr("Palette"), this);
  auto* grid = new QGridLayout(colours);
  grid->setSpacing(2);
  for (int i = 0; i < 32; ++i) {
    auto* button = new ColorButton(colours);
    button->SetColour(graph::kAttributePalette[static_cast<std::size_t>(i)]);
    // The ids run from 1028 to 1059 in palette order.
    button->SetId(1028 + i);
    Tip(button, showTips,
        i < 16 ? "Click a button to select one of 16 standard Windows colors"
               : "Click a button to select one of 16 GradPlot for Windows custom colors");
    // Eight buttons to a row: entry 19 goes to row 2, column 3. The first 16 entries fill the
    // upper two rows, the custom ones the lower two.
    grid->addWidget(button, i / 8, i % 8);
    // The entry number is captured by value, since the loop variable is gone when the click comes.
    // The virtual Refresh moves the mark from the old button and also updates the fill page's
    // list.
    connect(button, &QAbstractButton::clicked, this, [this, i] {
      page_.ClickPalette(i);
      Refresh();
    });
    palette_[static_cast<std::size_t>(i)] = button;
  }
  layout->addWidget(colours, 0, 0, 1, 2);
  // The third state is needed to show a selection in which only some objects have an empty colour.
  empty_->setTristate(true);
  Tip(empty_, showTips, texts.emptyTip);
  connect(empty_, &QCheckBox::clicked, this, [this] {
    if (guard_) return;
    // A click never leads to the indeterminate state.
    page_.SetEmpty(empty_->checkState() == Qt::Unchecked ? graph::ColorPage::kNotEmpty : graph::ColorPage::kEmpty);
    Refresh();
  });
  auto* custom = new QPushButton(tr("&Custom color ..."), this);
  Tip(custom, showTips, texts.customTip);
  connect(custom, &QPushButton::clicked, this, [this] {
    const QColor chosen = QColorDialog::getColor(
        QColor(draw::RedOf(page_.current), draw::GreenOf(page_.current), draw::BlueOf(page_.current)), this);
    // Cancelling the colour dialog returns an invalid colour, and the page then stays as it is.
    if (!chosen.isValid()) return;
    page_.SetCustom(draw::Rgb(chosen.red(), chosen.green(), chosen.blue()));
    Refresh();
  });
  swatch_->setMinimumSize(64, 40);
  // The swatch only displays; being disabled, it takes no clicks although it is a button.
  swatch_->setEnabled(false);
  Tip(swatch_, showTips, texts.swatchTip);
  auto* side = new QVBoxLayout;
  side->addWidget(empty_);
  side->addWidget(custom);
  side->addStretch();
  layout->addLayout(side, 1, 0);
  layout->addWidget(swatch_, 1, 1);
  // The extra area spans both columns below the rest. It stays empty on the colour page, and the
  // fill page puts its style list there.
  layout->addWidget(extra_, 2, 0, 1, 2);
  layout->setRowStretch(3, 1);
}

// If page_.selected matches no entry, no palette button is marked. The swatch comes last, through
// the virtual ShowSwatch, so the fill page can add its pattern.
void ColorPageForm::Refresh() {
  guard_ = true;
  for (int i = 0; i < 32; ++i) palette_[static_cast<std::size_t>(i)]->SetSelected(page_.selected == i);
  empty_->setCheckState(page_.empty == graph::ColorPage::kEmptyMixed ? Qt::PartiallyChecked
                        : page_.empty == graph::ColorPage::kEmpty   ? Qt::Checked
                                                                     : Qt::Unchecked);
  guard_ = false;
  ShowSwatch();
}

void ColorPageForm::ShowSwatch() {
  swatch_->SetColour(page_.current);
  // The order of the tests matters: a mixed colour wins over an empty one, and the plain colour is
  // shown only when neither applies.
  swatch_->SetLook(page_.mixed                              ? ColorButton::Look::Mixed
                   : page_.empty == graph::ColorPage::kEmpty ? ColorButton::Look::Empty
                                                            : ColorButton::Look::Colour);
}

// fill_ and the base class's page_ refer to the same model, so colour and style edits meet in one
// place. The list can be created in the initialiser because the base constructor has already made
// extra_.
FillPageForm::FillPageForm(graph::FillPage& page, bool showTips, QWidget* parent)
    : ColorPageForm(page, showTips, kFillTexts, parent), fill_(page), styles_(new QListWidget(extra_)) {
  auto* layout = new QVBoxLayout(extra_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(tr("Fill style:"), extra_));
  for (const char* name : graph::kFillStyleNames) styles_->addItem(QString::fromUtf8(name));
  // Room for six rows plus the frame at top and bottom. The row height is taken from the first
  // item, so the list has to be filled before this.
  styles_->setFixedHeight(styles_->sizeHintForRow(0) * 6 + 2 * styles_->frameWidth());
  Tip(styles_, showTips, "Select here the fillstyle to use with currently selected fill color");
  layout->addWidget(styles_);
  connect(styles_, &QListWidget::currentRowChanged, this, [this](int row) {
    // This signal is also sent when code changes the row, so without the guard Refresh would write
    // its own value back as a choice. A row of -1 means there is no current item.
    if (guard_ || row < 0) return;
    fill_.ChooseStyle(row);
    Refresh();
  });
}

// A negative style leaves no row selected. The base Refresh runs last, since it ends in
// ShowSwatch, which reads the style. This guard_ is separate from the private one in the base
// class.
void FillPageForm::Refresh() {
  guard_ = true;
  styles_->setCurrentRow(fill_.style);
  if (fill_.style < 0) styles_->clearSelection();
  guard_ = false;
  ColorPageForm::Refresh();
}

// The base class picks the look from the colour alone. A mixed fill type then overrides it, so the
// swatch looks mixed if either differs. With no single style, the pattern falls back to solid.
void FillPageForm::ShowSwatch() {
  ColorPageForm::ShowSwatch();
  if (fill_.typeMixed) Swatch()->SetLook(ColorButton::Look::Mixed);
  Swatch()->SetPattern(PatternOf(fill_.style < 0 ? graph::kFillSolid : fill_.style));
}

LinePageForm::LinePageForm(graph::LinePage& page, bool showTips, QWidget* parent)
    : QWidget(parent), page_(page), styles_(new QButtonGroup(this)), width_(new SpinEdit(this)) {
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(tr("Line style"), this);
  auto* column = new QVBoxLayout(box);
  static const char* const kNames[] = {"&Solid", "Do&tted", "Da&shed", "&Empty"};
  static const char* const kTips[] = {"Standard, solid line is used", "Line drawn with very short segments",
                                      "Line drawn with segments", "Line is invisible"};
  for (int i = 0; i < 4; ++i) {
    auto* radio = new QRadioButton(tr(kNames[i]), box);
    Tip(radio, showTips, kTips[i]);
    // The button id is the model's style number, so the order of the names decides which style a
    // click chooses.
    styles_->addButton(radio, i);
    column->addWidget(radio);
  }
  connect(styles_, &QButtonGroup::idClicked, this, [this](int id) {
    page_.ChooseStyle(id);
    Refresh();
  });
  layout->addWidget(box);
  auto* row = new QHBoxLayout;
  auto* widthLabel = new QLabel(tr("&Width:"), this);
  widthLabel->setBuddy(width_->Edit());
  width_->SetEditWidth(7);
  row->addWidget(widthLabel);
  row->addWidget(width_);
  row->addStretch();
  layout->addLayout(row);
  layout->addStretch();
  Tip(width_->Edit(), showTips, "Width in relative units (1.00 is size of whole graph, 0.001 is thinnest line)");
  // The text is rewritten only if the model accepted the step.
  width_->stepped = [this](int step) {
    if (page_.StepWidth(step)) Refresh();
  };
  width_->typed = [this](const std::string& text) {
    page_.TypeWidth(text);
    // Only the radio buttons are updated while the user types. The max keeps the lookup on an
    // existing button: style 2 checks button 2, while style -1 looks up button 0 and asks for it
    // to be unchecked.
    styles_->button(std::max(page_.style, 0))->setChecked(page_.style >= 0);
  };
}

void LinePageForm::Refresh() {
  // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
  // states are set. Otherwise a mixed style, which matches no id, would leave the old button
  // checked.
  styles_->setExclusive(false);
  for (QAbstractButton* b : styles_->buttons()) b->setChecked(styles_->id(b) == page_.style);
  styles_->setExclusive(true);
  width_->SetText(page_.width.Text());
}

SymbolPageForm::SymbolPageForm(graph::SymbolPage& page, bool showTips, QWidget* parent)
    : QWidget(parent), page_(page), types_(new QButtonGroup(this)), size_(new SpinEdit(this)) {
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(tr("Symbol type"), this);
  auto* grid = new QGridLayout(box);
  static const char* const kNames[] = {"&Empty",        "&Point",          "&Circle",         "&Square", "&Diamond",
                                       "C&ross",        "&X-mark",         "&Up-triangle",    "Do&wn-triangle",
                                       "&Left-triangle", "Ri&ght-triangle", "S&tar",           "&Box"};
  static const char* const kTips[] = {
      "Invisible symbol",          "Size of one dot on screen",   "Empty or filled circle",
      "Empty or filled square",    "Empty or filled diamond shape", "Cross mark",
      "45 degrees rotated cross mark", "Upwards pointing triangle", "Downwards pointing triangle",
      "Left pointing triangle",    "Right pointing triangle",     "Star symbol",
      "Rectangle twice taller than wide"};
  // The index serves as button id, model type and position in both text tables, so each table
  // needs an entry for every type below kTypes, in the same order.
  for (int i = 0; i < graph::SymbolPage::kTypes; ++i) {
    auto* radio = new QRadioButton(tr(kNames[i]), box);
    Tip(radio, showTips, kTips[i]);
    types_->addButton(radio, i);
    // Seven buttons to a column: type 9 goes to row 2, column 1.
    grid->addWidget(radio, i % 7, i / 7);
  }
  // No Refresh is needed here, because the click has already checked the right button and the size
  // box does not depend on it.
  connect(types_, &QButtonGroup::idClicked, this, [this](int id) { page_.ChooseType(id); });
  layout->addWidget(box);
  auto* row = new QHBoxLayout;
  auto* sizeLabel = new QLabel(tr("Si&ze:"), this);
  sizeLabel->setBuddy(size_->Edit());
  size_->SetEditWidth(7);
  row->addWidget(sizeLabel);
  row->addWidget(size_);
  row->addStretch();
  layout->addLayout(row);
  layout->addStretch();
  Tip(size_->Edit(), showTips, "Specifies symbol radius in relative units (1.0 is size of whole graph)");
  size_->stepped = [this](int step) {
    if (page_.StepSize(step)) Refresh();
  };
  size_->typed = [this](const std::string& text) { page_.TypeSize(text); };
}

// Exclusivity is lifted for the same reason as on the line page: a mixed type must be able to
// leave all buttons unchecked.
void SymbolPageForm::Refresh() {
  types_->setExclusive(false);
  for (QAbstractButton* b : types_->buttons()) b->setChecked(types_->id(b) == page_.type);
  types_->setExclusive(true);
  size_->SetText(page_.size.Text());
}

FontPageForm::FontPageForm(graph::FontPage& page, bool showTips, QWidget* parent)
    : QWidget(parent), page_(page), faces_(new QComboBox(this)), styles_(new QComboBox(this)),
      strikeOut_(new QCheckBox(tr("Stri&keout"), this)), underline_(new QCheckBox(tr("&Underline"), this)),
      size_(new SpinEdit(this)), scripts_(new QComboBox(this)),
      sample_(new QLabel(QStringLiteral("AaBbYyZz"), this)) {
  auto* grid = new QGridLayout(this);
  // The labels go above the widgets placed in row 1, so their order must match the columns used
  // there. The size label points to the inner edit field, which is what its shortcut should focus.
  const std::pair<const char*, QWidget*> kLabels[] = {
      {"&Font:", faces_}, {"Font st&yle:", styles_}, {"&Size:", size_->Edit()}};
  for (int column = 0; column < 3; ++column) {
    auto* label = new QLabel(tr(kLabels[column].first), this);
    label->setBuddy(kLabels[column].second);
    grid->addWidget(label, 0, column);
  }
  size_->SetEditWidth(6);
  for (const graph::FontFace& face : page_.Faces()) faces_->addItem(platform::displayText(face.name));
  faces_->setMaxVisibleItems(12);
  for (const char* name : graph::FontPage::kStyleNames) styles_->addItem(tr(name));
  grid->addWidget(faces_, 1, 0);
  grid->addWidget(styles_, 1, 1);
  grid->addWidget(size_, 1, 2);
  auto* effects = new QGroupBox(tr("Effects"), this);
  auto* column = new QVBoxLayout(effects);
  column->addWidget(strikeOut_);
  column->addWidget(underline_);
  grid->addWidget(effects, 2, 0);
  auto* sampleBox = new QGroupBox(tr("Sample"), this);
  auto* sampleLayout = new QVBoxLayout(sampleBox);
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setMinimumSize(180, 60);
  sampleLayout->addWidget(sample_);
  grid->addWidget(sampleBox, 2, 1, 1, 2);
  auto* scriptLabel = new QLabel(tr("Sc&ript:"), this);
  scriptLabel->setBuddy(scripts_);
  grid->addWidget(scriptLabel, 3, 1);
  grid->addWidget(scripts_, 4, 1, 1, 2);
  grid->setRowStretch(5, 1);
  Tip(faces_, showTips, "Select typeface to use for labels. Only TrueType fonts are listed");
  Tip(styles_, showTips, "Specify font style to use");
  Tip(size_->Edit(), showTips, "Font size is measured in relative units (1.00 is size of whole graph)");
  Tip(scripts_, showTips, "Script selection influences which letters from a local alphabet are available");
  Tip(strikeOut_, showTips, "Strikeout style");
  Tip(underline_, showTips, "Labels are underlined");
  Tip(sample_, showTips, "Illustrates specified appearance of labels");

  connect(faces_, &QComboBox::activated, this, [this](int index) {
    if (guard_) return;
    // The shown name was converted for display, so it is converted back before the model gets it.
    page_.ChooseFace(platform::bytesOf(faces_->itemText(index)));
    Refresh();
  });
  connect(styles_, &QComboBox::activated, this, [this](int index) {
    if (guard_) return;
    page_.ChooseStyle(index);
    Refresh();
  });
  connect(scripts_, &QComboBox::activated, this, [this](int index) {
    if (guard_) return;
    // The character set is stored with the item, because the position in the list says nothing
    // about it.
    page_.ChooseCharSet(scripts_->itemData(index).toInt());
    Refresh();
  });
  // Needs no guard, since setCheckState in Refresh does not send clicked. A click on a mixed box
  // goes to checked and so arrives as true.
  connect(strikeOut_, &QCheckBox::clicked, this, [this](bool on) {
    page_.SetStrikeOut(on);
    Refresh();
  });
  connect(underline_, &QCheckBox::clicked, this, [this](bool on) {
    page_.SetUnderline(on);
    Refresh();
  });
  size_->stepped = [this](int step) {
    if (page_.StepSize(step)) Refresh();
  };
  size_->typed = [this](const std::string& text) {
    page_.TypeSize(text);
    // The sample follows each keystroke, but the size box itself is left alone.
    ShowSample();
  };
}

void FontPageForm::Refresh() {
  guard_ = true;
  // Index -1 shows no face: for an empty name, which is tested first, and also when findText does
  // not find the name in the list.
  faces_->setCurrentIndex(page_.face.empty() ? -1 : faces_->findText(platform::displayText(page_.face)));
  styles_->setCurrentIndex(page_.style);
  // The list is rebuilt from the model each time, so the selection is found again by character set
  // and not by its old position.
  scripts_->clear();
  for (const graph::FontScript& script : page_.Scripts())
    scripts_->addItem(QString::fromStdString(script.name), script.charSet);
  scripts_->setCurrentIndex(scripts_->findData(page_.charSet));
  for (auto [box, state] : {std::pair{strikeOut_, page_.strikeOut}, std::pair{underline_, page_.underline}}) {
    // The third state is allowed only while the value is mixed; otherwise a click on a definite
    // box would pass through the partial state instead of simply switching.
    box->setTristate(state == graph::FontPage::kIndeterminate);
    box->setCheckState(state == graph::FontPage::kChecked         ? Qt::Checked
                       : state == graph::FontPage::kIndeterminate ? Qt::PartiallyChecked
                                                                   : Qt::Unchecked);
  }
  size_->SetText(page_.size.Text());
  guard_ = false;
  ShowSample();
}

void FontPageForm::ShowSample() {
  const draw::LogFont f = page_.Font();
  QFont font(platform::displayText(f.Face()));
  // Weights from 700 up count as bold, so finer steps of weight do not show in the sample.
  font.setBold(f.weight >= 700);
  font.setItalic(f.italic != 0);
  font.setUnderline(f.underline != 0);
  font.setStrikeOut(f.strikeOut != 0);
  const std::optional<float> size = page_.size.Value(nullptr);
  // The sample shows the size as on a page eight inches high.
  font.setPixelSize(std::clamp(qRound(logicalDpiY() * (size ? *size * 8 : 0.4)), 4, 200));
  sample_->setFont(font);
}

}  // namespace gradplot

/*
 * Builds the four-page project settings dialog and ties each control to the settings sheet through
 * small handlers that write a change into the sheet as it is made. The page builders run first and
 * leave behind the count labels and a list of refreshers; Recount then asks the sheet for fresh
 * counts and runs those refreshers to enable the rule boxes that the present data can support.
 * Leaving a page and pressing OK both go through ValidatePage, and OK stores the sheet only once
 * its checked pages pass. The handlers hold references into the sheet, so it has to stay alive as
 * long as the controls do.
 */
#include "forms/ProjectSettingsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <cstdlib>

#include "dialogs/DisplayText.h"
#include "forms/DialogTopic.h"
#include "forms/settings/SheetFrame.h"
#include "forms/settings/SpinEdit.h"

namespace gradplot {
namespace {

using grapher::InclusionRules2Page;
using grapher::InclusionRulesPage;
using grapher::ProjectSettingsSheet;

// The handler keeps a reference to value, so pass a field that outlives the box, never a local.
// The box is set before the signal is connected, so changed does not run during construction; a
// caller whose other controls depend on the value must run it once itself, as the pie and legend
// code do.
QCheckBox* Check(QWidget* parent, const QString& text, bool& value, const QString& tip,
                 const std::function<void()>& changed = {}) {
  auto* box = new QCheckBox(text, parent);
  box->setChecked(value);
  box->setToolTip(tip);
  QObject::connect(box, &QCheckBox::toggled, parent, [&value, changed](bool on) {
    value = on;
    if (changed) changed();
  });
  return box;
}

// A radio group over an index; returns its buttons.
std::vector<QRadioButton*> Radios(QWidget* parent, QLayout* layout, const QStringList& texts, int& index,
                                  const QStringList& tips) {
  // The explicit group makes just these buttons exclusive. Qt otherwise treats all radio buttons
  // of one parent as a single exclusive set, and the two pie rows share a parent, so choosing a
  // basis for species would clear the one for samples.
  auto* group = new QButtonGroup(parent);
  std::vector<QRadioButton*> buttons;
  for (int i = 0; i < texts.size(); ++i) {
    auto* button = new QRadioButton(texts[i], parent);
    // Tips may be fewer than texts; the buttons past the end go without one.
    if (i < tips.size()) button->setToolTip(tips[i]);
    // An index that matches no button leaves the whole group unchecked, and the stored value stays
    // as it is until the user clicks a button.
    button->setChecked(i == index);
    group->addButton(button, i);
    layout->addWidget(button);
    buttons.push_back(button);
  }
  // idClicked reports user clicks only, so setting a button from code does not write to index. The
  // id is the button's position in texts, given by addButton above.
  QObject::connect(group, &QButtonGroup::idClicked, parent, [&index](int id) { index = id; });
  return buttons;
}

}  // namespace

// The order matters: all four pages must exist before the first Recount, because it writes to
// labels made by MakeRules and MakeRules2 and runs the refreshers these two register.
ProjectSettingsForm::ProjectSettingsForm(ProjectSettingsSheet& sheet, grapher::UserMessages& messages,
                                         LegendDefaults legendDefaults, QWidget* parent)
    : QDialog(parent), sheet_(sheet), messages_(messages), legendDefaults_(std::move(legendDefaults)),
      frame_(new SheetFrame(tabs_, this)) {
  setWindowTitle(tr("Project Settings"));
  QWidget* contents = MakeContents();
  QWidget* appearance = MakeAppearance();
  QWidget* rules = MakeRules();
  QWidget* rules2 = MakeRules2();
  SetDialogTopic(*contents, 239);
  SetDialogTopic(*appearance, 240);
  SetDialogTopic(*rules, 143);
  SetDialogTopic(*rules2, 176);
  frame_->AddPage(contents, tr("Contents"));
  frame_->AddPage(appearance, tr("Appearance"));
  frame_->AddPage(rules, tr("Inclusion Rules"));
  frame_->AddPage(rules2, tr("Inclusion Rules 2"));
  // The page being left is checked here, so a bad value is reported while its control is still in
  // view.
  frame_->canLeave = [this] { return ValidatePage(tabs_.Current()); };
  // Edits on the Contents page, the axis pair among them, do not recount by themselves. Recounting
  // on each page change brings the counts and the enabled boxes up to date before the user reads
  // them.
  frame_->pageShown = [this](int page) {
    sheet_.OnPageShown(page);
    Recount();
  };
  // The remembered page is forced into the valid range: -1 becomes 0, and anything past the end
  // becomes the last page.
  const int start = std::clamp(ProjectSettingsSheet::RememberedPage(), 0, ProjectSettingsSheet::kPages - 1);
  tabs_.RequestSelect(start);
  frame_->Sync();
  // The sheet is told of the starting page directly, and the counts get their first values, so
  // neither depends on the selection above reaching the pageShown handler.
  sheet_.OnPageShown(start);
  Recount();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &ProjectSettingsForm::accept);
  // Cancel skips accept, so StoreNewValues is not called, but edits already made remain in sheet_.
  connect(buttons, &QDialogButtonBox::rejected, this, &ProjectSettingsForm::reject);
  layout->addWidget(buttons);
}

// Most controls here write a plain field of the contents page. None of them is validated later, as
// ValidatePage has no check for this page.
QWidget* ProjectSettingsForm::MakeContents() {
  auto* page = new QWidget;
  auto& c = sheet_.contents;
  auto* layout = new QGridLayout(page);
  auto* axes = new QComboBox(page);
  for (const std::string& name : grapher::ContentsPage::AxisPairNames()) axes->addItem(platform::displayText(name));
  axes->setCurrentIndex(c.axisPair);
  axes->setToolTip(tr("Select which ordination axes are plotted in horizontal and vertical direction"));
  // The axis pair goes through SetAxisPair instead of a direct write to the field, so keep this
  // call when changing the handler. The activated signal comes from user choices only, hence
  // setCurrentIndex above does not trigger it.
  connect(axes, &QComboBox::activated, this, [this](int index) { sheet_.SetAxisPair(index); });
  layout->addWidget(new QLabel(tr("Axes to plot:"), page), 0, 0);
  layout->addWidget(axes, 0, 1);

  auto* flips = new QGroupBox(tr("Flip axes"), page);
  auto* flipLayout = new QHBoxLayout(flips);
  flipLayout->addWidget(Check(flips, tr("Horizontal"), c.flipHorizontal,
                              tr("Multiply scores on horizontal axis by -1, effectively mirroring them around 0")));
  flipLayout->addWidget(Check(flips, tr("Vertical"), c.flipVertical,
                              tr("Multiply scores on vertical axis by -1, effectively mirroring them around 0")));
  layout->addWidget(flips, 1, 0, 1, 2);
  layout->addWidget(Check(page, tr("Plot SAMP scores even for constrained axes (instead of SAME)"), c.forceSamp,
                          tr("Do not use the SamE scores for plotting samples in the constrained analyses")),
                    2, 0, 1, 2);
  layout->addWidget(Check(page, tr("Plot series lines even for incomplete series"), c.plotIncompleteSeries,
                          tr("Plot lines for a series even if some of its members are not displayed")),
                    3, 0, 1, 2);

  auto* pies = new QGroupBox(tr("Use Pies instead of Symbols"), page);
  auto* pieLayout = new QGridLayout(pies);
  // The row builder captures locals by reference and may only be called inside this function. The
  // handlers it leaves behind are different: they copy the button pointers and refer to the
  // sheet's own fields.
  auto pieRow = [&](int row, const QString& text, bool& on, int& basis, const QString& tip, const QStringList& tips) {
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(tr("... with slices based on:"), pies));
    auto radios = Radios(pies, line, {tr("Values"), tr("Presences")}, basis, tips);
    // The basis has no effect without pies, so its buttons follow the check box. Disabling them
    // leaves the chosen basis stored, and it is shown again when pies are turned back on.
    auto enable = [radios, &on] {
      for (QRadioButton* r : radios) r->setEnabled(on);
    };
    pieLayout->addWidget(Check(pies, text, on, tip, enable), row, 0);
    pieLayout->addLayout(line, row, 1);
    // Check does not run the callback at construction, so without this call the buttons would
    // start enabled even when pies are off.
    enable();
  };
  pieRow(0, tr("For samples"), c.samplePies, c.sampleSliceBasis,
         tr("Plot sample pies instead of symbols if a species classification is active"),
         {tr("Size of slices shows share of species classes in the total sum of abundances"),
          tr("Size of slices shows share of species classes in the number of present species")});
  pieRow(1, tr("For species"), c.speciesPies, c.speciesSliceBasis,
         tr("Plot species pies instead of symbols if a sample classification is active"),
         {tr("Slices size shows share of that species abundances in particular sample class"),
          tr("Slices size shows share of that species occurrences in particular sample class")});
  layout->addWidget(pies, 4, 0, 1, 2);

  auto* envelopes = new QGroupBox(tr("Draw Envelopes around Classes of:"), page);
  auto* envelopeLayout = new QGridLayout(envelopes);
  const QString texts[] = {tr("Species"), tr("Samples"), tr("Env. variables"), tr("Supplem. variables")};
  const QString tips[] = {tr("Envelopes are drawn around species symbols in individual species classes"),
                          tr("Envelopes are drawn around sample symbols in individual sample classes"),
                          tr("Envelopes are drawn around symbols in individual classes of env. variables"),
                          tr("Envelopes are drawn around symbols in individual classes of supplem. variables")};
  for (int k = 0; k < 4; ++k) {
    auto* box = new QCheckBox(texts[k], envelopes);
    box->setChecked(c.envelopes[static_cast<std::size_t>(k)]);
    box->setToolTip(tips[k]);
    // The index k is captured by value because the loop variable is gone by the time the box is
    // toggled.
    connect(box, &QCheckBox::toggled, this, [this, k](bool on) { sheet_.contents.envelopes[static_cast<std::size_t>(k)] = on; });
    // Fills a grid two boxes wide: k = 2 gives row 1, column 0, and k = 3 gives row 1, column 1.
    envelopeLayout->addWidget(box, k / 2, k % 2);
  }
  layout->addWidget(envelopes, 5, 0, 1, 2);

  auto* attribute = new QGroupBox(tr("Attribute Plots show Variables at their:"), page);
  auto* attributeLayout = new QGridLayout(attribute);
  const QString kinds[] = {tr("Env. variables"), tr("Supplem. variables")};
  for (int k = 0; k < 2; ++k) {
    auto* display = new QComboBox(attribute);
    for (const std::string& name : grapher::ContentsPage::AttributeDisplayNames())
      display->addItem(platform::displayText(name));
    // A stored value outside the list shows no entry and is kept unless one is chosen.
    display->setCurrentIndex(c.attributeDisplay[static_cast<std::size_t>(k)]);
    display->setToolTip(tr("Scores that place the variables in their attribute plots"));
    connect(display, &QComboBox::activated, this,
            [this, k](int index) { sheet_.contents.attributeDisplay[static_cast<std::size_t>(k)] = index; });
    attributeLayout->addWidget(new QLabel(kinds[k], attribute), k, 0);
    attributeLayout->addWidget(display, k, 1);
  }
  layout->addWidget(attribute, 6, 0, 1, 2);
  // The empty row below the last group takes the spare height, so the groups keep their natural
  // size when the dialog grows.
  layout->setRowStretch(7, 1);
  return page;
}

QWidget* ProjectSettingsForm::MakeAppearance() {
  auto* page = new QWidget;
  auto& a = sheet_.appearance;
  auto* layout = new QGridLayout(page);
  struct Kind {
    QString title;
    int* index;
    QStringList tips;
  };
  // Each entry points at the label setting it edits. The table dies with this function, but Radios
  // binds to the integer in the sheet behind the pointer, not to the table.
  const Kind kinds[] = {
      {tr("Sample labels"), &a.sampleLabels,
       {tr("Sample symbols are displayed without any labels"),
        tr("Sample symbols are displayed with sample indices used in Gradix data files"),
        tr("Sample symbols are labelled with their names")}},
      {tr("Species labels"), &a.speciesLabels,
       {tr("Species are displayed without any labels"), tr("Species are displayed with the indices used in Gradix data files"),
        tr("Species are labelled with their names")}},
      {tr("Labels of envir. variables"), &a.envLabels,
       {tr("Environmental variables are displayed without any labels"),
        tr("Environmental variables are displayed with the indices used in Gradix data"),
        tr("Environmental variables are labelled with their names")}},
      {tr("Labels of suppl. variables"), &a.supplLabels,
       {tr("Supplementary variables are displayed without any labels"),
        tr("Supplementary variables are displayed with the indices used in Gradix data"),
        tr("Supplementary variables are labelled with their names")}}};
  for (int k = 0; k < 4; ++k) {
    auto* box = new QGroupBox(kinds[k].title, page);
    auto* column = new QVBoxLayout(box);
    Radios(box, column, {tr("None"), tr("Indices"), tr("Names")}, *kinds[k].index, kinds[k].tips);
    layout->addWidget(box, 0, k);
  }
  layout->addWidget(Check(page, tr("Display species as symbols even in linear ordination methods"), a.arrowsAsSymbols,
                          tr("Species scores are displayed as symbols even in results from PCA and RDA")),
                    1, 0, 1, 4);

  auto* legend = new QGroupBox(tr("Legend"), page);
  auto* legendLayout = new QGridLayout(legend);
  auto* position = new QListWidget(legend);
  for (const std::string& name : grapher::AppearancePage::PositionNames()) position->addItem(platform::displayText(name));
  position->setCurrentRow(a.legendPosition);
  position->setToolTip(tr("Edge of the graph at which the legend area is aligned"));
  // Shows about four rows and scrolls the rest: with a row hint of 17 and a frame width of 1 the
  // limit is 68 + 2 + 4 = 74 pixels. The items must be added first, since the row hint of an empty
  // list is -1.
  position->setMaximumHeight(position->sizeHintForRow(0) * 4 + 2 * position->frameWidth() + 4);
  // Connected after the stored row is selected, so opening the dialog writes nothing back. Unlike
  // activated, this signal also fires when code changes the row.
  connect(position, &QListWidget::currentRowChanged, this, [this](int row) { sheet_.appearance.legendPosition = row; });
  auto* sections = new QComboBox(legend);
  for (const std::string& name : grapher::AppearancePage::SectionsLayoutNames()) sections->addItem(platform::displayText(name));
  sections->setCurrentIndex(a.sectionsLayout);
  sections->setToolTip(tr("Specify layout for sections corresponding do different kinds of items"));
  connect(sections, &QComboBox::activated, this, [this](int i) { sheet_.appearance.sectionsLayout = i; });
  auto* items = new QComboBox(legend);
  for (const std::string& name : grapher::AppearancePage::ItemsLayoutNames()) items->addItem(platform::displayText(name));
  items->setCurrentIndex(a.itemsLayout);
  items->setToolTip(tr("Layout of items within individual sections and presence of section labels"));
  connect(items, &QComboBox::activated, this, [this](int i) { sheet_.appearance.itemsLayout = i; });
  sectionsWrap_ = new SpinEdit(legend);
  itemsWrap_ = new SpinEdit(legend);
  sectionsWrap_->setToolTip(tr("How many sections are in a row (for horizontal layout) or in one column?"));
  itemsWrap_->setToolTip(tr("How many items are in a row (for horizontal section layout) or in one column?"));
  // Both wrap edits share one set of handlers and differ in the setting they write and in their
  // largest step value, 8 for sections and 32 for items.
  for (auto [edit, which, value, most] :
       {std::tuple{sectionsWrap_, grapher::AppearancePage::kSectionsWrap, &a.sectionsWrap, 8},
        std::tuple{itemsWrap_, grapher::AppearancePage::kItemsWrap, &a.itemsWrap, 32}}) {
    edit->SetEditWidth(3);
    edit->SetText(std::to_string(*value));
    // The raw text goes to the page, even when it is half typed or not a number; the appearance
    // page is validated only when it is left or OK is pressed.
    edit->typed = [&a, which = which](const std::string& text) { a.TypeWrap(which, text); };
    // Steps start from the stored number, not from the text in the edit, and are held between 1
    // and the row's largest value. For sections, 8 stepped up stays 8, and a stored 40 stepped
    // down gives 39, which is cut to 8. The new text is then handed to TypeWrap explicitly, so the
    // stored value follows the edit.
    edit->stepped = [&a, edit = edit, which = which, value = value, most = most](int step) {
      const std::string text = std::to_string(std::clamp(*value + step, 1, most));
      edit->SetText(text);
      a.TypeWrap(which, text);
    };
  }
  legendLayout->addWidget(new QLabel(tr("Legend position"), legend), 0, 0);
  legendLayout->addWidget(position, 1, 0, 4, 1);
  legendLayout->addWidget(new QLabel(tr("Sections layout"), legend), 0, 1);
  legendLayout->addWidget(sections, 1, 1);
  legendLayout->addWidget(new QLabel(tr("Wrap after (sections)"), legend), 0, 2);
  legendLayout->addWidget(sectionsWrap_, 1, 2);
  legendLayout->addWidget(new QLabel(tr("Items layout in sections"), legend), 2, 1);
  legendLayout->addWidget(items, 3, 1);
  legendLayout->addWidget(new QLabel(tr("Wrap after ... items"), legend), 2, 2);
  legendLayout->addWidget(itemsWrap_, 3, 2);
  QWidget* legendControls[] = {position, sections, items, sectionsWrap_, itemsWrap_};
  // The handler copies the array of pointers, which is why it can still run after this function
  // has returned. Turning the legend off disables the controls but keeps their settings.
  auto enableLegend = [this, legendControls] {
    for (QWidget* w : legendControls) w->setEnabled(sheet_.appearance.insertLegend);
  };
  layout->addWidget(Check(page, tr("Insert &legend into created diagrams"), a.insertLegend,
                          tr("Graphs are supplemented with a legend, where appropriate"), enableLegend),
                    2, 0, 1, 4);
  // Sets the starting state, as the callback given to Check runs only on a later toggle.
  enableLegend();
  layout->addWidget(legend, 3, 0, 1, 4);
  layout->setRowStretch(4, 1);
  return page;
}

QWidget* ProjectSettingsForm::MakeRules() {
  auto* page = new QWidget;
  auto& r = sheet_.rules;
  auto* layout = new QGridLayout(page);
  auto* top = new QHBoxLayout;
  auto* passed = new QLabel(tr("Rules passed by:"), page);
  passed->setToolTip(tr("Estimated effect of current rule settings upon number of passing items"));
  speciesCount_ = new QLabel(page);
  speciesCount_->setToolTip(tr("Number of species passing through the current settings of rules"));
  sampleCount_ = new QLabel(page);
  sampleCount_->setToolTip(tr("Number of samples passing through the current settings of rules"));
  top->addWidget(passed);
  top->addWidget(speciesCount_);
  top->addWidget(new QLabel(tr("species"), page));
  top->addWidget(sampleCount_);
  top->addWidget(new QLabel(tr("samples"), page));
  top->addStretch();
  layout->addLayout(top, 0, 0, 1, 2);

  const auto recount = [this] { Recount(); };
  // One kind's fit, lower-axis and weight controls; refreshers enable them as the data allow.
  auto kind = [&](InclusionRulesPage::Ranges& ranges, bool samples, int column) {
    const QString who = samples ? tr("sample") : tr("species");
    // The kind's percentage edits; once an edit ends the others show what followed, never
    // while a number is still being typed.
    auto edits = std::make_shared<std::array<SpinEdit*, InclusionRulesPage::kPercentages>>();
    // Rewrites every edit of the kind except the one the user has just finished. It dereferences
    // all kPercentages slots, so each percentage needs its edit made by percent before any edit
    // can finish; a new percentage without an edit would leave a null slot here. The array is
    // shared because the handlers need it after this function returns, and its slots are filled
    // only later.
    auto showOthers = [&ranges, edits](int typed) {
      for (int w = 0; w < InclusionRulesPage::kPercentages; ++w)
        if (w != typed)
          (*edits)[w]->SetText(std::to_string(ranges.*InclusionRulesPage::Member(InclusionRulesPage::Percentage(w))));
    };
    // Makes the edit for one percentage and enters it in the shared array, which is how a change
    // in another edit can refresh its text.
    auto percent = [this, &r, &ranges, samples, edits, showOthers](QWidget* box, InclusionRulesPage::Percentage which,
                                                                    const QString& tip) {
      auto* edit = new SpinEdit(box);
      edit->SetEditWidth(3);
      edit->setToolTip(tip);
      edit->SetText(std::to_string(ranges.*InclusionRulesPage::Member(which)));
      (*edits)[which] = edit;
      // Each keystroke is stored and counted at once, but FinishPercentage waits. Typing 75 passes
      // through 7, and settling the other limits against 7 would change them too early.
      edit->typed = [this, &r, samples, which](const std::string& text) {
        r.TypePercentage(samples, which, text);
        Recount();
      };
      // FinishPercentage must come before showOthers, since the other edits are to show the values
      // it leaves, and the recount comes last so that it counts with the settled limits.
      const auto finish = [this, &r, samples, which, showOthers] {
        r.FinishPercentage(samples, which);
        showOthers(which);
        Recount();
      };
      edit->finished = finish;
      // A step is a complete entry, so it stores the number and finishes immediately, without
      // waiting for the edit to end. The result is held between 0 and 100: 100 stepped up stays
      // 100.
      edit->stepped = [&r, &ranges, edit, samples, which, finish](int step) {
        const std::string text = std::to_string(std::clamp(ranges.*InclusionRulesPage::Member(which) + step, 0, 100));
        edit->SetText(text);
        r.TypePercentage(samples, which, text);
        finish();
      };
      return edit;
    };
    auto* fit = new QGroupBox(samples ? tr("Samples Fit Range") : tr("Species Fit Range"), page);
    auto* fitLayout = new QHBoxLayout(fit);
    fitLayout->addWidget(new QLabel(tr("From:"), fit));
    fitLayout->addWidget(percent(fit, InclusionRulesPage::kFitFrom,
                                 tr("Minimum fit on scale 0 to 100 a %1 must have to pass").arg(who)));
    fitLayout->addWidget(new QLabel(tr("To:"), fit));
    fitLayout->addWidget(percent(fit, InclusionRulesPage::kFitTo,
                                 tr("Maximum fit on scale 0 to 100 a %1 must have to pass").arg(who)));
    auto* axis = new QGroupBox(samples ? tr("Lower Axis Minimum Fit: Samples") : tr("Lower Axis Minimum Fit: Species"), page);
    auto* axisLayout = new QHBoxLayout(axis);
    axisLayout->addWidget(percent(axis, InclusionRulesPage::kMinAxisFit,
                                  tr("Minimum fit in respect to horizontal axis a %1 must have to pass").arg(who)));
    auto* weight = new QGroupBox(samples ? tr("Samples Weight Range") : tr("Species Weight Range"), page);
    auto* weightLayout = new QHBoxLayout(weight);
    weightLayout->addWidget(new QLabel(tr("From:"), weight));
    weightLayout->addWidget(percent(weight, InclusionRulesPage::kWeightFrom,
                                    tr("Minimum weight a %1 must have to pass (highest weight is set to 100)").arg(who)));
    weightLayout->addWidget(new QLabel(tr("To:"), weight));
    weightLayout->addWidget(percent(weight, InclusionRulesPage::kWeightTo,
                                    tr("Maximum weight a %1 must have to pass (highest weight is set to 100)").arg(who)));
    layout->addWidget(fit, 1, column);
    layout->addWidget(axis, 2, column);
    layout->addWidget(weight, 3, column);

    // Bound by reference so that the handler below changes the sheet's own choice. The combo is
    // filled in the order of entries, so its index and choice.selected mean the same position.
    auto& choice = samples ? sheet_.sampleGroups : sheet_.speciesGroups;
    auto* groupBox = new QGroupBox(tr("Limit to Group"), page);
    auto* groupLayout = new QHBoxLayout(groupBox);
    auto* combo = new QComboBox(groupBox);
    for (const auto& [name, position] : choice.entries) combo->addItem(platform::displayText(name), position);
    combo->setCurrentIndex(choice.selected);
    combo->setToolTip(samples ? tr("Optional selection of group: only samples from such group are then plotted")
                              : tr("Optional selection of group: only species from such group are then plotted"));
    // The group takes part in the counts, so the selection has to be stored before recounting.
    connect(combo, &QComboBox::activated, this, [&choice, recount](int index) {
      choice.selected = index;
      recount();
    });
    groupLayout->addWidget(new QLabel(samples ? tr("Samples:") : tr("Species:"), groupBox));
    groupLayout->addWidget(combo, 1);
    layout->addWidget(groupBox, 4, column);
    if (samples) sampleGroups_ = combo;
    // Runs at every Recount and asks the sheet for its items anew, because what they contain can
    // differ from one call to the next. Either kind of fit data enables both the fit and the axis
    // box: with sampleAxisFit alone, both are usable. The weight box depends on weights only, and
    // the group choice is always left enabled.
    refreshers_.push_back([this, samples, fit, axis, weight] {
      const auto& d = sheet_.Items();
      const bool fits = samples ? d.sampleFit || d.sampleAxisFit : d.speciesFit || d.speciesAxisFit;
      const bool weights = samples ? d.sampleWeights.has_value() : d.speciesWeights.has_value();
      fit->setEnabled(fits);
      axis->setEnabled(fits);
      weight->setEnabled(weights);
    });
  };
  // Species take the left column and samples the right, both starting below the row of counts.
  kind(r.species, false, 0);
  kind(r.samples, true, 1);
  layout->setRowStretch(5, 1);
  return page;
}

QWidget* ProjectSettingsForm::MakeRules2() {
  auto* page = new QWidget;
  auto& r = sheet_.rules2;
  auto* layout = new QGridLayout(page);
  auto* top = new QHBoxLayout;
  auto* passed = new QLabel(tr("Rules passed by:"), page);
  passed->setToolTip(tr("Estimated effect of current rule settings upon number of passing variables"));
  envCount_ = new QLabel(page);
  envCount_->setToolTip(tr("Number of env. variables passing through the current rule settings"));
  supplCount_ = new QLabel(page);
  supplCount_->setToolTip(tr("Number of supplementary variables passing through the current rule settings"));
  top->addWidget(passed);
  top->addWidget(envCount_);
  top->addWidget(new QLabel(tr("env. vars."), page));
  top->addWidget(supplCount_);
  top->addWidget(new QLabel(tr("suppl. vars."), page));
  top->addStretch();
  layout->addLayout(top, 0, 0, 1, 2);

  struct Rule {
    QString title;
    InclusionRules2Page::Rule rule;
    bool correlations;
    bool environmental;
    QString fromTip, toTip;
  };
  // The two flags pick the data that a rule needs: the first tells correlations from T-values, the
  // second environmental from supplementary variables. They must agree with the rule beside them,
  // or its box would be enabled by the wrong data.
  const Rule rules[] = {
      {tr("Env. Variables T-Values Outside of Range:"), InclusionRules2Page::kEnvTValues, false, true,
       tr("Minimum value of exclusion interval for T-values of env. variables"),
       tr("Upper value of exclusion interval for T-values of env. variables")},
      {tr("Env. Variables Correlations Outside of Range:"), InclusionRules2Page::kEnvCorrelations, true, true,
       tr("Minimum value of exclusion interval for correl. of env. variables with axes"),
       tr("Maximum value of exclusion interval for correl. of env. variables with axes")},
      {tr("Supplem. Variables T-Values Outside of Range:"), InclusionRules2Page::kSupplTValues, false, false,
       tr("Minimum value of exclusion interval for T-values of supplem. variables"),
       tr("Upper value of exclusion interval for T-values of supplem. variables")},
      {tr("Supplem. Variables Correlations Outside of Range:"), InclusionRules2Page::kSupplCorrelations, true,
       false, tr("Minimum value of exclusion interval for correl. of suppl. variables with axes"),
       tr("Maximum value of exclusion interval for correl. of suppl. variables with axes")}};
  int row = 1;
  for (const Rule& rule : rules) {
    auto* box = new QGroupBox(rule.title, page);
    auto* line = new QHBoxLayout(box);
    SpinEdit* edits[2] = {new SpinEdit(box), new SpinEdit(box)};
    for (int end = 0; end < 2; ++end) {
      SpinEdit* edit = edits[end];
      edit->SetEditWidth(6);
      edit->setToolTip(end == 0 ? rule.fromTip : rule.toTip);
      // Loaded values in the general format; the page's own writes in its format.
      const float& value = r.Limits(rule.rule)[static_cast<std::size_t>(end)];
      // Written before the handlers are attached, so showing a loaded limit does not store its
      // rounded text. With six significant digits, 0.12345678 appears as 0.123457 while the stored
      // value keeps its precision until the user edits it.
      edit->SetText(platform::bytesOf(QString::number(value, 'g', 6)));
      const InclusionRules2Page::Rule which = rule.rule;
      edit->typed = [this, &r, which, end](const std::string& text) {
        r.Type(which, end, text);
        Recount();
      };
      // Steps are made in whole positions and divided only at the end, so repeated steps do not
      // pile up rounding errors. If SpinPosition gives 25 and the scale is 100, one step up
      // proposes 26 / 100 = 0.26. The captured value must refer to the page's own limit and not to
      // a copy, otherwise each step would start from the number first loaded.
      edit->stepped = [this, &r, edit, &value, which, end](int step) {
        const auto& scale = InclusionRules2Page::Scale(which);
        const int position = InclusionRules2Page::SpinPosition(value, scale) + step;
        const float proposed = static_cast<float>(position) / static_cast<float>(scale.scale);
        // A step that would leave the range is dropped whole, not cut to the limit as for the
        // percentages, so neither the text nor the stored value changes.
        if (proposed < scale.minimum || proposed > scale.maximum) return;
        const std::string text = InclusionRules2Page::FormatEdit(proposed, scale);
        edit->SetText(text);
        r.Type(which, end, text);
        Recount();
      };
      line->addWidget(new QLabel(end == 0 ? tr("From:") : tr("To:"), box));
      line->addWidget(edit);
    }
    layout->addWidget(box, row++, 0, 1, 2);
    // The rule is captured by copy because the table it comes from is local, while the refresher
    // runs for the life of the form.
    refreshers_.push_back([this, box, rule] {
      const auto& v = sheet_.Variables();
      // The flags choose one of four optional sets. Supplementary correlations, with environmental
      // false and correlations true, read pasCorE; if that set is absent, the box is disabled but
      // its limits stay stored.
      const auto& values = rule.environmental ? (rule.correlations ? v.envCorE : v.envTVal)
                                              : (rule.correlations ? v.pasCorE : v.pasTVal);
      box->setEnabled(values.has_value());
    });
  }
  layout->setRowStretch(row, 1);
  return page;
}

// Needs the labels of both rule pages, so it must not run before they are built. It is called on
// each keystroke in a rule edit as well as on group and page changes, which makes the cost of the
// sheet's count functions felt while typing.
void ProjectSettingsForm::Recount() {
  speciesCount_->setText(platform::displayText(sheet_.SpeciesCount()));
  sampleCount_->setText(platform::displayText(sheet_.SampleCount()));
  envCount_->setText(platform::displayText(sheet_.EnvironmentalCount()));
  supplCount_->setText(platform::displayText(sheet_.SupplementaryCount()));
  for (const auto& refresh : refreshers_) refresh();
}

// An empty message means the page passes, and this holds for pages without a check too. The user
// sees the message here, so callers should not report the failure again.
bool ProjectSettingsForm::ValidatePage(int page) {
  std::string message;
  if (page == ProjectSettingsSheet::kAppearance) sheet_.appearance.Validate(message);
  // An absent result means no error and becomes the empty message that counts as a pass below.
  if (page == ProjectSettingsSheet::kInclusionRules) message = sheet_.rules.Validate().value_or("");
  if (page == ProjectSettingsSheet::kInclusionRules2) message = sheet_.rules2.Validate().value_or("");
  if (message.empty()) return true;
  messages_.Show(message, grapher::UserMessages::Icon::Exclamation, 0);
  return false;
}

// Checks the pages in tab order, whichever one is showing, and stops at the first failure, so the
// user gets one message at a time. That page is brought forward and the dialog stays open with
// nothing stored.
void ProjectSettingsForm::accept() {
  for (const int page : {int(ProjectSettingsSheet::kAppearance), int(ProjectSettingsSheet::kInclusionRules),
                         int(ProjectSettingsSheet::kInclusionRules2)}) {
    if (ValidatePage(page)) continue;
    tabs_.RequestSelect(page);
    // The selection is changed in tabs_, and the frame is then brought into line with it, the same
    // pair of calls that shows the starting page.
    frame_->Sync();
    return;
  }
  // The values are stored before the dialog closes, and the result is kept in changed_.
  changed_ = sheet_.StoreNewValues();
  // The callback is optional, hence the test. It runs on a successful OK only, so cancelled edits
  // do not reach the legend defaults.
  if (legendDefaults_) legendDefaults_(sheet_.appearance.insertLegend, sheet_.appearance.legendPosition);
  QDialog::accept();
}

}  // namespace gradplot

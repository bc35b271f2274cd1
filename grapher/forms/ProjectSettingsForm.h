#pragma once
// The "Project Settings" sheet: the pages Contents, Appearance, Inclusion Rules and Inclusion
// Rules 2 over the sheet model, with live counts of passing items. OK validates, stores every
// page and hands the legend choice on as the program's new legend defaults.
#include <QDialog>

#include <functional>

#include "graph/pages/TabStrip.h"
#include "project/settings/ProjectSettingsSheet.h"
#include "project/UserMessages.h"

class QComboBox;
class QLabel;

namespace gradplot {

class SheetFrame;
class SpinEdit;

class ProjectSettingsForm : public QDialog {
 public:
  using LegendDefaults = std::function<void(bool insertLegend, int legendPosition)>;

  ProjectSettingsForm(grapher::ProjectSettingsSheet& sheet, grapher::UserMessages& messages,
                      LegendDefaults legendDefaults, QWidget* parent = nullptr);
  SheetFrame* Frame() const { return frame_; }
  graph::TabStrip& Tabs() { return tabs_; }
  QLabel* SampleCount() const { return sampleCount_; }
  QLabel* SpeciesCount() const { return speciesCount_; }
  QLabel* EnvironmentalCount() const { return envCount_; }
  QComboBox* SampleGroups() const { return sampleGroups_; }
  SpinEdit* SectionsWrap() const { return sectionsWrap_; }
  // Stores every page; afterwards, whether anything stored changed.
  void accept() override;
  bool Changed() const { return changed_; }

 private:
  QWidget* MakeContents();
  QWidget* MakeAppearance();
  QWidget* MakeRules();
  QWidget* MakeRules2();
  void Recount();
  // False, with the message shown, while a page holds a value OK must refuse.
  bool ValidatePage(int page);

  grapher::ProjectSettingsSheet& sheet_;
  grapher::UserMessages& messages_;
  LegendDefaults legendDefaults_;
  graph::TabStrip tabs_{grapher::ProjectSettingsSheet::kPages};
  SheetFrame* frame_;
  QLabel* speciesCount_ = nullptr;
  QLabel* sampleCount_ = nullptr;
  QLabel* envCount_ = nullptr;
  QLabel* supplCount_ = nullptr;
  QComboBox* sampleGroups_ = nullptr;
  SpinEdit* sectionsWrap_ = nullptr;
  SpinEdit* itemsWrap_ = nullptr;
  std::vector<std::function<void()>> refreshers_;
  bool changed_ = false;
};

}  // namespace gradplot

/*
 * Four dialogs that edit models owned by the caller: each keeps a reference to its model, sets up
 * its controls from it when constructed and finishes the exchange in the overridden accept(). The
 * accessors hand out child widgets, which belong to the dialog and are deleted with it.
 */
#pragma once
// The plot setup dialogs over their toolkit-free data: "Create Simple Diagram" (126),
// "T-Values Biplot Options" (187) and "Multiple Species Response Curves" (179).
#include <QDialog>
#include <array>

#include "commands/AttrPlotOptionsDlg.h"
#include "commands/SimpleSetupDlg.h"
#include "commands/SpecRespDlg.h"
#include "commands/TBiplotOptionsDlg.h"

class QCheckBox;
class QDialogButtonBox;
class QListWidget;
class QRadioButton;
class QTreeWidget;

namespace gradplot {

class SimpleSetupForm : public QDialog {
 public:
  SimpleSetupForm(grapher::SimpleSetupDlg& model, bool showTips, QWidget* parent = nullptr);
  // The index is the model's type code, 0 to kTypeCount - 1; the array does not check it.
  QRadioButton* Type(int type) const { return types_[type]; }
  QRadioButton* Axes(int axes) const { return axes_[axes]; }
  void accept() override;

 private:
  // A reference and not a copy, so the model must outlive the window.
  grapher::SimpleSetupDlg& model_;
  std::array<QRadioButton*, grapher::SimpleSetupDlg::kTypeCount> types_{};
  std::array<QRadioButton*, grapher::SimpleSetupDlg::kAxesCount> axes_{};
};

class TBiplotOptionsForm : public QDialog {
 public:
  TBiplotOptionsForm(grapher::TBiplotOptionsDlg& model, bool showTips, QWidget* parent = nullptr);
  QListWidget* Variables() const { return list_; }
  QCheckBox* Symbols() const { return symbols_; }
  void accept() override;

 private:
  grapher::TBiplotOptionsDlg& model_;
  QListWidget* list_;
  QCheckBox* symbols_;
};

class SpecRespForm : public QDialog {
 public:
  SpecRespForm(grapher::SpecRespDlg& model, bool showTips, QWidget* parent = nullptr);
  QListWidget* Axes() const { return axes_; }
  QListWidget* Environmental() const { return env_; }
  QListWidget* Species() const { return species_; }
  QListWidget* Groups() const { return groups_; }
  QRadioButton* Predictor(int which) const { return predictors_[which]; }
  QRadioButton* Model(int model) const { return models_[model]; }
  void accept() override;

 private:
  void Show();

  grapher::SpecRespDlg& model_;
  QListWidget* env_;
  QListWidget* axes_;
  QListWidget* species_;
  QListWidget* groups_;
  std::array<QRadioButton*, 3> models_{};
  std::array<QRadioButton*, 2> predictors_{};
  // Made late in the constructor and used by Show(), which must therefore not run before that.
  QDialogButtonBox* buttons_;
  // True while Show() changes the lists, so that their handlers ignore signals the user did not
  // cause.
  bool showing_ = false;
};

class AttrPlotOptionsForm : public QDialog {
 public:
  AttrPlotOptionsForm(grapher::AttrPlotOptionsDlg& model, bool showTips, QWidget* parent = nullptr);
  QTreeWidget* Tree() const { return tree_; }
  QRadioButton* Labelling(int code) const { return labelling_[code]; }
  QRadioButton* Method(int method) const { return methods_[method]; }
  QCheckBox* Check(int check) const { return checks_[check]; }
  void accept() override;

 private:
  // Runs on each toggle and tree move, and once more from accept().
  void Update();

  grapher::AttrPlotOptionsDlg& model_;
  QTreeWidget* tree_;
  std::array<QRadioButton*, 4> labelling_{};
  std::array<QRadioButton*, 4> methods_{};
  std::array<QCheckBox*, grapher::AttrPlotOptionsDlg::kChecks> checks_{};
  // Needed after construction because Update() switches the OK button on and off.
  QDialogButtonBox* buttons_;
};

}  // namespace gradplot

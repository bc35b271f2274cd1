#pragma once
// "XY Diagram Options" (168) over its toolkit-free data: the X and attribute trees choose one
// variable each, the Y tree any number (Ctrl and Shift as in the program's other trees). A new X
// rebuilds the other two trees, which keep their open branches, choice and scroll position.
#include <QDialog>
#include <array>

#include "commands/XYDiagramDlg.h"

class QCheckBox;
class QDialogButtonBox;
class QRadioButton;
class QModelIndex;
class QStandardItem;
class QTreeView;

namespace gradplot {

class MultiSelectTree;

class XYDiagramForm : public QDialog {
 public:
  XYDiagramForm(grapher::XYDiagramDlg& model, bool showTips, QWidget* parent = nullptr);
  QTreeView* XTree() const { return x_; }
  MultiSelectTree* YTree() const { return y_; }
  QTreeView* AttributeTree() const { return attribute_; }
  QRadioButton* Labelling(int code) const { return labelling_[code]; }
  QRadioButton* Model(int model) const { return models_[model]; }
  QCheckBox* Supplement() const { return supplement_; }
  // The tree's item that shows a model item; null when none does.
  static QStandardItem* ItemOf(const QTreeView* tree, const grapher::XYTreeItem* item);
  void accept() override;

 private:
  void Fill(QTreeView* tree, grapher::XYDiagramDlg::Tree which);
  void ShowChoice(QTreeView* tree, grapher::XYDiagramDlg::Tree which);
  void ChangeSingle(QTreeView* tree, const QModelIndex& current, const QModelIndex& previous);
  void YChanged();
  // Reads the controls, applies the model's rules and shows their outcome.
  void Refresh();

  grapher::XYDiagramDlg& model_;
  QTreeView* x_;
  MultiSelectTree* y_;
  QTreeView* attribute_;
  std::array<QRadioButton*, 4> labelling_{};
  std::array<QRadioButton*, 5> models_{};
  QCheckBox* iso_;
  QCheckBox* supplement_;
  QCheckBox* colour_;
  QDialogButtonBox* buttons_ = nullptr;
  bool filling_ = false;
};

}  // namespace gradplot
